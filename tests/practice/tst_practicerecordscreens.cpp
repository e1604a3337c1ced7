// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "persistence/progresstesting.h"
#include "preferencestore.h"
#include "services.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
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

} // namespace

// What practice shows of the learner's record, in real windows: the streak line over the
// question, the line that greets a missed question answered right, the record on the menu, and
// the reset that clears it.
class TestPracticeRecordScreens : public QObject
{
    Q_OBJECT

    QQuickWindow *m_window = nullptr;
    QQuickItem *m_navigator = nullptr;

    QQuickItem *open(const QString &route)
    {
        if (!startOver(m_navigator, route) || !waitUntilStill(m_navigator))
            return nullptr;
        return m_navigator->property("currentItem").value<QQuickItem *>();
    }

    QAccessibleInterface *spoken(QAccessible::Role role, const QString &name) const
    {
        return findNode(QAccessible::queryAccessibleInterface(m_window), role, name);
    }

    // Answers the question with the answer, as the learner would with "Check".
    static void answer(QObject *drill, int question, const QString &answer)
    {
        drill->setProperty("currentNumber", question);
        drill->setProperty("answer", answer);
        QMetaObject::invokeMethod(drill, "checkAnswer");
    }

private slots:
    void initTestCase() { QAccessible::setActive(true); }

    void init()
    {
        const QString path = configFolder() + QStringLiteral("/Tavorin/Tavorin.conf");
        QFile::remove(path);
        tavorin::test::restartStore(path);
    }

    void cleanup() { tavorin::test::restartStore(); }

    void showsTheRecord_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("400 x 680") << QSize(400, 680);
        QTest::newRow("1280 x 720") << QSize(1280, 720);
    }
    void showsTheRecord()
    {
        QFETCH(QSize, size);
        QQmlApplicationEngine engine;
        const tavorin::test::MainWindow opened = tavorin::test::openMainWindow(engine, size);
        QVERIFY(opened);
        m_window = opened.window;
        m_navigator = opened.navigator;

        // The menu says nothing of a drill never answered; there is nothing to reset.
        QQuickItem *menu = open(QStringLiteral("practice"));
        QVERIFY(menu);
        QVERIFY(spoken(QAccessible::Button, QStringLiteral("Binary to Decimal")));
        QVERIFY(!findItem(menu, QStringLiteral("resetRecordButton"))->isEnabled());

        QQuickItem *screen = open(QStringLiteral("practice_binary_to_decimal"));
        QVERIFY(screen);
        QObject *drill = screen->property("drill").value<QObject *>();
        QQuickItem *line = findItem(screen, QStringLiteral("streakLine"));
        QVERIFY(line && line->isVisible());
        QVERIFY(spoken(QAccessible::StaticText, QStringLiteral("Streak 0, best 0.")));
        const QRectF window(0, 0, m_window->width(), m_window->height());
        QVERIFY(window.contains(sceneRect(line)));
        for (const char *other : {"questionCard", "backArrow"})
            QVERIFY2(!sceneRect(line).intersects(sceneRect(findItem(screen, other))), other);

        // Missed, then answered right: the panel says so, as part of the verdict.
        answer(drill, 13, QStringLiteral("1101"));
        QMetaObject::invokeMethod(drill, "nextQuestion");
        answer(drill, 13, QStringLiteral("13"));
        const QString comeback = QStringLiteral("You got this one wrong before. Now it's right!");
        QQuickItem *comebackText = findItem(screen, QStringLiteral("comebackText"));
        QTRY_VERIFY(comebackText->isVisible());
        QCOMPARE(comebackText->property("text").toString(), comeback);
        QVERIFY(spoken(QAccessible::StaticText, comeback));
        QVERIFY(window.contains(sceneRect(comebackText)));
        QVERIFY(spoken(QAccessible::StaticText, QStringLiteral("Streak 1, best 1.")));

        // Back on the menu: the record under the drill's name, read with it.
        menu = open(QStringLiteral("practice"));
        QVERIFY(menu);
        QQuickItem *entry = findItem(menu, QStringLiteral("binaryToDecimal"));
        QQuickItem *subtitle = findItem(entry, QStringLiteral("subtitle"));
        QTRY_VERIFY(subtitle->isVisible());
        QCOMPARE(subtitle->property("text").toString(), QStringLiteral("2 answered · 50 % right"));
        QVERIFY(sceneRect(entry).contains(sceneRect(subtitle)));
        QVERIFY(spoken(QAccessible::Button,
                       QStringLiteral("Binary to Decimal, 2 answered · 50 % right")));
        QVERIFY(!findItem(menu, QStringLiteral("binaryToText"))->property("subtitle").toBool());

        // Reset, confirmed: the record is gone, and so is the button's purpose.
        QAccessibleInterface *reset =
            spoken(QAccessible::Button, QStringLiteral("Reset practice record"));
        QVERIFY(reset);
        // Pressed where the learner's focus is: on the button itself, which goes out of use.
        findItem(menu, QStringLiteral("resetRecordButton"))->forceActiveFocus(Qt::TabFocusReason);
        reset->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(spoken(QAccessible::Button, QStringLiteral("Reset")));
        QVERIFY(spoken(QAccessible::StaticText,
                       QStringLiteral("This clears the answers, streaks and missed questions of "
                                      "all four drills. Finished lessons stay finished.")));
        spoken(QAccessible::Button, QStringLiteral("Reset"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!subtitle->isVisible());
        QVERIFY(!findItem(menu, QStringLiteral("resetRecordButton"))->isEnabled());
        // Once the dialog has gone, the first entry has the focus and says its line.
        QTRY_COMPARE(m_window->activeFocusItem(),
                     findItem(menu, QStringLiteral("binaryToDecimal")));
    }
};

TAVORIN_TEST_MAIN(TestPracticeRecordScreens)
#include "tst_practicerecordscreens.moc"
