// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "preferencefile.h"
#include "routetable.h"
#include "savestatus.h"
#include "services.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace tavorin::test;

namespace {

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The part of an item that can be seen: inside every clipping item above it.
QRectF visiblePart(const QQuickItem *item)
{
    QRectF rect = sceneRect(item);
    for (const QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
        if (above->clip())
            rect &= sceneRect(above);
    }
    return rect;
}

bool isUnder(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

void collect(QQuickItem *item, QList<QQuickItem *> *items)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    items->append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, items);
}

} // namespace

// Tavorin's screens at every size: nothing covers a control or the learner's answer, and in a
// big window the cards keep to a centred column.
class TestLayouts : public QObject
{
    Q_OBJECT

    QQmlApplicationEngine *m_engine = nullptr;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_navigator = nullptr;

private slots:
    void initTestCase()
    {
        m_engine = new QQmlApplicationEngine(this);
        const tavorin::test::MainWindow opened = tavorin::test::openMainWindow(*m_engine);
        QVERIFY(opened);
        m_window = opened.window;
        m_navigator = opened.navigator;
    }

    void answerAndControlsStayClear_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QSize>("size");
        const QList<QSize> sizes{{400, 680}, {400, 800}, {1280, 720}, {1920, 1080}};
        const QList<std::pair<const char *, const char *>> drills{
            {"practice_binary_to_decimal", "1"},
            {"practice_binary_to_text", "a"},
            {"practice_decimal_to_binary", "1011"},
            {"practice_text_to_binary", "01100001"},
        };
        for (const auto &[route, answer] : drills) {
            for (const QSize &size : sizes) {
                QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3")
                                             .arg(QLatin1String(route))
                                             .arg(size.width())
                                             .arg(size.height())))
                    << QString::fromLatin1(route) << QString::fromLatin1(answer) << size;
            }
        }
    }
    // With the verdict and the save notice on show, every control and every digit of the answer
    // that can be seen is clear of both.
    void answerAndControlsStayClear()
    {
        QFETCH(QString, route);
        QFETCH(QString, answer);
        QFETCH(QSize, size);
        m_window->resize(size);
        QVERIFY(startOver(m_navigator, route));
        (&tavorin::test::services().saveStatus())
            ->show(preferencefile::Failure{preferencefile::Failure::Kind::FolderReadOnly, {}, {}});
        auto *screen = m_navigator->property("currentItem").value<QQuickItem *>();
        QObject *drill = screen->property("drill").value<QObject *>();
        QVERIFY(drill);
        drill->setProperty("answer", answer);
        QVERIFY(QMetaObject::invokeMethod(drill, "checkAnswer"));
        QVERIFY(waitUntilStill(m_navigator));

        QQuickItem *panel = findItem(screen, QStringLiteral("feedbackPanel"));
        QQuickItem *notice = findItem(screen, QStringLiteral("saveNotice"));
        QVERIFY(panel && panel->isVisible());
        QVERIFY(notice && notice->isVisible());
        QList<QQuickItem *> items;
        collect(screen, &items);
        int digits = 0;
        for (const QQuickItem *item : std::as_const(items)) {
            const bool control = item->inherits("QQuickAbstractButton") ||
                                 item->inherits("QQuickTextInput") ||
                                 item->objectName() == QLatin1String("digitBox");
            if (!control || isUnder(item, panel) || isUnder(item, notice))
                continue;
            const QRectF seen = visiblePart(item);
            if (seen.isEmpty())
                continue;
            digits += item->objectName() == QLatin1String("digitBox");
            for (const QQuickItem *cover : {panel, notice}) {
                QVERIFY2(!seen.intersects(sceneRect(cover)),
                         qPrintable(QStringLiteral("%1 \"%2\" is under the %3")
                                        .arg(QLatin1String(item->metaObject()->className()),
                                             item->objectName(), cover->objectName())));
            }
        }
        // The learner's whole answer is in sight.
        QCOMPARE(digits, answer.size());
        (&tavorin::test::services().saveStatus())->show(std::nullopt);
    }

    void lessonPagesFit_data()
    {
        QTest::addColumn<QString>("route");
        for (const QString &route : RouteTable::routeNames()) {
            if (route.startsWith(QLatin1String("learning")) && route != QLatin1String("learning"))
                QTest::newRow(qPrintable(route)) << route;
        }
    }
    // At 1280 x 720 every page of every lesson shows whole, without scrolling.
    void lessonPagesFit()
    {
        QFETCH(QString, route);
        m_window->resize(1280, 720);
        QVERIFY(startOver(m_navigator, route));
        auto *lesson = m_navigator->property("currentItem").value<QQuickItem *>();
        for (int page = 0; page < 5; ++page) {
            QVERIFY(QMetaObject::invokeMethod(lesson, "_goToPage", Q_ARG(int, page)));
            QTRY_COMPARE(lesson->property("turning").toBool(), false);
            QVERIFY(waitUntilStill(m_navigator));
            QQuickItem *scroller = nullptr;
            QList<QQuickItem *> items;
            collect(lesson, &items);
            for (QQuickItem *item : std::as_const(items)) {
                if (item->objectName() == QLatin1String("pageScroller") &&
                    !visiblePart(item).isEmpty() && sceneRect(item).x() >= 0 &&
                    sceneRect(item).right() <= 1280)
                    scroller = item;
            }
            QVERIFY(scroller);
            const qreal content = scroller->property("contentHeight").toReal();
            QVERIFY2(content <= scroller->height(),
                     qPrintable(QStringLiteral("page %1: %2 of content in %3")
                                    .arg(page + 1)
                                    .arg(content)
                                    .arg(scroller->height())));
        }
    }

    void cardsKeepToACentredColumn_data()
    {
        QTest::addColumn<QString>("route");
        for (const QString &route : RouteTable::routeNames())
            QTest::newRow(qPrintable(route)) << route;
    }
    // At 1920 x 1080 every card and every big button is at most 900 px wide and centred.
    void cardsKeepToACentredColumn()
    {
        QFETCH(QString, route);
        m_window->resize(1920, 1080);
        QVERIFY(startOver(m_navigator, route));
        QVERIFY(waitUntilStill(m_navigator));
        auto *screen = m_navigator->property("currentItem").value<QQuickItem *>();
        QList<QQuickItem *> items;
        collect(screen, &items);
        int cards = 0;
        for (const QQuickItem *item : std::as_const(items)) {
            const QString name = item->objectName();
            const bool card = name.endsWith(QLatin1String("Card")) ||
                              name.startsWith(QLatin1String("sectionCard")) ||
                              (item->inherits("QQuickAbstractButton") &&
                               !item->inherits("QQuickTabButton") && item->width() > 200);
            // Pages and tabs beside the one on show are out of the window.
            if (!card || !visiblePart(item).intersects(QRectF(0, 0, 1920, 1080)))
                continue;
            ++cards;
            const QRectF rect = sceneRect(item);
            QVERIFY2(
                rect.width() <= 900 && qAbs(rect.center().x() - 960) <= 1,
                qPrintable(
                    QStringLiteral("%1 at %2, %3 wide").arg(name).arg(rect.x()).arg(rect.width())));
        }
        QVERIFY2(cards > 0, "no card found");
    }
};

TAVORIN_TEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
