// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "binaryformat.h"
#include "spokenform.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace {

// What a screen reader is told: the kind of event, and the element's role and name as they are
// when the event is sent.
struct Heard
{
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};
QList<Heard> heard;

void hear(QAccessibleEvent *event)
{
    if (QAccessibleInterface *node = event->accessibleInterface())
        heard.append({event->type(), node->role(), node->text(QAccessible::Name)});
}

const QString kColumns = QStringLiteral("Decimal, ASCII, Binary");

// A row as it is said: its code, its character with its case, its binary form digit by digit.
QString spokenRow(int code)
{
    return QStringLiteral("%1, %2, %3")
        .arg(code)
        .arg(spoken::letter(QString(QChar(code))), spoken::binary(binary::padded(code)));
}

// The rows given the focus, in order, by their spoken names.
QList<Heard> focusedRows()
{
    QList<Heard> rows;
    for (const Heard &e : std::as_const(heard)) {
        if (e.type == QAccessible::Focus && e.role == QAccessible::ListItem)
            rows << e;
    }
    return rows;
}

// The page tabs of the window, in tree order.
void collectTabs(QAccessibleInterface *node, QList<QAccessibleInterface *> &tabs)
{
    if (!node)
        return;
    if (node->role() == QAccessible::PageTab)
        tabs << node;
    for (int i = 0; i < node->childCount(); ++i)
        collectTabs(node->child(i), tabs);
}

} // namespace

// What a screen reader hears of the reference chart as a learner walks it with the keys: each
// row the keys move to takes the focus under its spoken name, the tabs are page tabs that say
// which one is selected, and a tab switched to has its table on show.
class TestChartSpeech : public QObject
{
    Q_OBJECT

private slots:
    // Without a screen reader listening, Qt drops accessibility events before they reach an
    // update handler; the platform's accessibility is switched on here as a screen reader would.
    void initTestCase()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        m_previous = QAccessible::installUpdateHandler(hear);
        const tavorin::test::MainWindow opened = tavorin::test::openMainWindow(m_engine);
        QVERIFY(opened);
        m_window = opened.window;
        m_navigator = opened.navigator;
    }

    void cleanupTestCase() { QAccessible::installUpdateHandler(m_previous); }

    // The chart opens from the home screen's button, as a learner opens it.
    void init()
    {
        QVERIFY(tavorin::test::startOver(m_navigator, QStringLiteral("home")));
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        QQuickItem *button = tavorin::test::findItem(m_navigator, QStringLiteral("helpButton"));
        QVERIFY(button);
        heard.clear();
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(screen()->objectName(), QStringLiteral("ChartPage"));
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
    }

    // On opening, the first row of the first tab has the focus, and with it the column names.
    void opensOnTheFirstRow()
    {
        const QList<Heard> rows = focusedRows();
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.constLast().name, QStringLiteral("65, capital A, 0 1 0 0 0 0 0 1"));
        QCOMPARE(focusedName(), rows.constLast().name);
        QCOMPARE(focused(QAccessible::Description), kColumns);
    }

    // Each key moves the current row, which takes the focus under its spoken name and stays in
    // view; the column names are not said again. A key at the end it moves towards says nothing.
    void keysWalkTheRows()
    {
        const struct
        {
            Qt::Key key;
            int code; // 0: as far as a card of rows goes
        } walk[] = {
            {Qt::Key_Down, 66}, {Qt::Key_PageDown, 0}, {Qt::Key_End, 90},
            {Qt::Key_Down, 0},  {Qt::Key_Up, 89},      {Qt::Key_Home, 65},
            {Qt::Key_Up, 0},    {Qt::Key_PageUp, 0},   {Qt::Key_PageDown, 0},
        };
        int code = 65;
        for (const auto &step : walk) {
            const QByteArray where = QKeySequence(step.key).toString().toUtf8();
            heard.clear();
            QTest::keyClick(m_window, step.key);
            const QList<Heard> rows = focusedRows();
            if (step.code == 0 && step.key != Qt::Key_PageDown) {
                QVERIFY2(rows.isEmpty(), where.constData());
                continue;
            }
            QCOMPARE(rows.size(), 1);
            if (step.code == 0) {
                // A page is more than a row and never past the end.
                const int page =
                    rows.constFirst().name.section(QLatin1Char(','), 0, 0).toInt() - code;
                QVERIFY2(page > 1 && code + page <= 90, where.constData());
                code += page;
            } else {
                code = step.code;
            }
            QCOMPARE(rows.constFirst().name, spokenRow(code));
            QCOMPARE(focusedName(), spokenRow(code));
            QVERIFY2(focused(QAccessible::Description).isEmpty(), where.constData());
            QVERIFY2(focusedRowInView(), where.constData());
        }
    }

    // Right on a row shows the next tab with the focus on its first row; its rows, out of view
    // until now, are shown to the screen reader, and those of the tab left are hidden from it.
    void tabSwitchShowsTheNewTable()
    {
        heard.clear();
        QTest::keyClick(m_window, Qt::Key_Right);
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        QList<Heard> rows = focusedRows();
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.constLast().name, QStringLiteral("97, lowercase a, 0 1 1 0 0 0 0 1"));
        QCOMPARE(focused(QAccessible::Description), kColumns);
        const auto sent = [](QAccessible::Event type, const QString &name) {
            return std::any_of(heard.cbegin(), heard.cend(), [&](const Heard &e) {
                return e.type == type && e.role == QAccessible::ListItem && e.name == name;
            });
        };
        QVERIFY(sent(QAccessible::ObjectShow, spokenRow(98)));
        QVERIFY(sent(QAccessible::ObjectHide, spokenRow(66)));
        QVERIFY(tavorin::test::findNode(QAccessible::queryAccessibleInterface(m_window),
                                        QAccessible::ListItem, spokenRow(98)));
        QVERIFY(!tavorin::test::findNode(QAccessible::queryAccessibleInterface(m_window),
                                         QAccessible::ListItem, spokenRow(66)));

        for (int i = 0; i < 9; ++i)
            QTest::keyClick(m_window, Qt::Key_Down);
        QCOMPARE(focusedName(), QStringLiteral("106, lowercase j, 0 1 1 0 1 0 1 0"));
        QVERIFY(focusedRowInView());
    }

    // The tabs are page tabs, named with their place among the four; only the selected one says
    // it is, and each lists "Press" once. Pressing one selects it, and the Tab round goes on from
    // the tabs to its table.
    void tabsArePageTabs()
    {
        verifyTabs(0);
        if (QTest::currentTestFailed())
            return;
        const QList<QAccessibleInterface *> tabs = pageTabs();
        tabs.at(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        verifyTabs(2);
        if (QTest::currentTestFailed())
            return;

        tabs.at(2)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        heard.clear();
        for (int i = 0; i < tabs.size() && focusedRows().isEmpty(); ++i)
            QTest::keyClick(m_window, Qt::Key_Tab);
        QVERIFY(!focusedRows().isEmpty());
        QCOMPARE(focusedRows().constFirst().name, spokenRow('0'));
        QCOMPARE(focused(QAccessible::Description), kColumns);
    }

private:
    QList<QAccessibleInterface *> pageTabs() const
    {
        QList<QAccessibleInterface *> tabs;
        collectTabs(QAccessible::queryAccessibleInterface(m_window), tabs);
        return tabs;
    }

    // The four tabs in the tree, with only the selected one saying it is.
    void verifyTabs(int selected) const
    {
        const QStringList names = {
            QStringLiteral("A - Z, tab 1 of 4"), QStringLiteral("a - z, tab 2 of 4"),
            QStringLiteral("0 - 9, tab 3 of 4"), QStringLiteral("Symbols, tab 4 of 4")};
        const QList<QAccessibleInterface *> tabs = pageTabs();
        QCOMPARE(tabs.size(), names.size());
        for (int i = 0; i < tabs.size(); ++i) {
            QCOMPARE(tabs.at(i)->text(QAccessible::Name), names.at(i));
            QCOMPARE(bool(tabs.at(i)->state().selected), i == selected);
            QVERIFY(tabs.at(i)->state().selectable);
            QCOMPARE(tabs.at(i)->actionInterface()->actionNames().count(
                         QAccessibleActionInterface::pressAction()),
                     1);
        }
    }

    QQuickItem *screen() const
    {
        return m_navigator->property("currentItem").value<QQuickItem *>();
    }

    // A text of the item with the keyboard focus, as a screen reader asks for it once told of the
    // focus: after the change that moved the focus is over.
    QString focused(QAccessible::Text text) const
    {
        QQuickItem *item = m_window->activeFocusItem();
        QAccessibleInterface *node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return node ? node->text(text) : QString();
    }
    QString focusedName() const { return focused(QAccessible::Name); }

    // Whether the focused row lies wholly in its list's view, and shows the focus ring.
    bool focusedRowInView() const
    {
        QQuickItem *row = m_window->activeFocusItem();
        QQuickItem *list = row ? row->parentItem()->parentItem() : nullptr;
        if (!list || !list->inherits("QQuickListView"))
            return false;
        const QRectF inList = row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height()));
        const QQuickItem *ring = tavorin::test::findItem(row, QStringLiteral("focusRing"));
        return QRectF(0, 0, list->width(), list->height()).contains(inList) && ring &&
               ring->isVisible();
    }

    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_navigator = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
};

TAVORIN_TEST_MAIN(TestChartSpeech)

#include "tst_chartspeech.moc"
