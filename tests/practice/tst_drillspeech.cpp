// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "drillstate.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <algorithm>

namespace {

// One thing a screen reader is told: the focus moving to an element, or a notification shown
// (an announcement), with what the element says at that moment.
struct Heard
{
    QAccessible::Event type;
    QString objectName;
    QString name;
    QString description;
};

QList<Heard> *heard = nullptr;
QAccessible::UpdateHandler previousHandler = nullptr;

void record(QAccessibleEvent *event)
{
    if (heard &&
        (event->type() == QAccessible::Focus || event->type() == QAccessible::ObjectShow)) {
        if (QAccessibleInterface *node = event->accessibleInterface()) {
            const bool announcement = node->role() == QAccessible::Notification;
            if (event->type() == QAccessible::Focus || announcement)
                heard->append(
                    {event->type(), node->object() ? node->object()->objectName() : QString(),
                     node->text(QAccessible::Name), node->text(QAccessible::Description)});
        }
    }
    if (previousHandler)
        previousHandler(event);
}

// Whether the last of the events moves the focus to the named element, which says `name` as it
// takes it, and nothing is announced on the way: an announcement would be cut short.
bool focusMovedTo(const QList<Heard> &events, const QString &objectName, const QString &name)
{
    for (const Heard &h : events) {
        if (h.type != QAccessible::Focus)
            return false;
    }
    return !events.isEmpty() && events.constLast().objectName == objectName &&
           events.constLast().name == name;
}

QString describe(const QList<Heard> &events)
{
    QStringList lines;
    for (const Heard &h : events)
        lines << QStringLiteral("%1 %2: \"%3\" / \"%4\"")
                     .arg(h.type == QAccessible::Focus ? "focus" : "announce", h.objectName, h.name,
                          h.description);
    return lines.join(u'\n');
}

} // namespace

// What a screen reader is told while a learner answers a drill from the keyboard: the events
// Tavorin sends through Qt's accessibility layer on the real drill screens, recorded as they go.
class TestDrillSpeech : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without a screen reader listening, Qt drops accessibility events before they reach an
        // update handler; the platform's accessibility is switched on as a screen reader would.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        previousHandler = QAccessible::installUpdateHandler(record);
        const tavorin::test::MainWindow opened = tavorin::test::openMainWindow(m_engine);
        QVERIFY(opened);
        m_window = opened.window;
        m_navigator = opened.navigator;
    }

    void cleanup() { heard = nullptr; }

    // The drill opens with the focus where the answer goes, named by the question; a wrong answer
    // checked from the keyboard moves the focus to Continue, which says the verdict; Continue
    // brings the focus back, named by the next question. The answer and three keys: Tab, Space,
    // Space. Nothing else is said on the way, no empty announcement either, even on leaving.
    void answeredFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("answerStop");
        QTest::addColumn<QVariant>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("yourAnswer");
        QTest::newRow("binary to decimal") << "practice_binary_to_decimal"
                                           << "answerField" << QVariant(73) << "72"
                                           << "Your answer: 72 = 0 1 0 0 1 0 0 0, digit 8 differs";
        QTest::newRow("binary to text")
            << "practice_binary_to_text"
            << "answerField" << QVariant("A") << "a"
            << "Your answer: lowercase a = 0 1 1 0 0 0 0 1, digit 3 differs";
        QTest::newRow("decimal to binary") << "practice_decimal_to_binary"
                                           << "key0" << QVariant(73) << "1001000"
                                           << "Your answer: 1 0 0 1 0 0 0 = 72, digit 7 differs";
        QTest::newRow("text to binary")
            << "practice_text_to_binary"
            << "key0" << QVariant("A") << "01100001"
            << "Your answer: 0 1 1 0 0 0 0 1 = lowercase a, digit 3 differs";
    }
    void answeredFromTheKeyboard()
    {
        QFETCH(QString, route);
        QFETCH(QString, answerStop);
        QFETCH(QVariant, question);
        QFETCH(QString, answer);
        QFETCH(QString, yourAnswer);
        QList<Heard> events;
        heard = &events;
        DrillState *drill = openDrill(route);
        QVERIFY(drill);
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        // The answer field is named by the question; the keypad's first key by its digit, and
        // the question is announced after it.
        const bool typed = answerStop == QLatin1String("answerField");
        const auto stopName = [&] { return typed ? drill->spokenQuestion() : QStringLiteral("0"); };
        if (!typed) {
            QVERIFY2(!events.isEmpty() && events.constLast().type == QAccessible::ObjectShow &&
                         events.constLast().name == drill->spokenQuestion(),
                     qPrintable(describe(events)));
            events.removeLast();
        }
        QVERIFY2(focusMovedTo(events, answerStop, stopName()), qPrintable(describe(events)));

        const char *asked = question.typeId() == QMetaType::Int ? "currentNumber" : "currentLetter";
        QVERIFY(drill->setProperty(asked, question));
        type(answer);
        QCOMPARE(drill->answer(), answer);
        QTest::keyClick(m_window, Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("checkButton"));
        events.clear();
        QTest::keyClick(m_window, Qt::Key_Space);
        QCOMPARE(drill->isCorrect(), std::optional<bool>(false));
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        // Straight to Continue, not by way of the answer field.
        QVERIFY2(focusMovedTo(events, QStringLiteral("continueButton"), QStringLiteral("Continue")),
                 qPrintable(describe(events)));
        QVERIFY2(std::none_of(events.cbegin(), events.cend(),
                              [&](const Heard &h) { return h.objectName == answerStop; }),
                 qPrintable(describe(events)));
        const QString verdict = events.constLast().description;
        QVERIFY2(verdict.startsWith(QLatin1String("Not quite!\nThe answer was:\n")),
                 qPrintable(verdict));
        QVERIFY2(verdict.contains(u'\n' + yourAnswer + u'\n') || verdict.endsWith(yourAnswer),
                 qPrintable(verdict));

        events.clear();
        QTest::keyClick(m_window, Qt::Key_Space);
        QCOMPARE(drill->showFeedback(), false);
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        // The question is announced as well: an emptied answer field moves its caret, which Orca
        // takes for the focus arriving without a word; a key is named by its digit.
        QVERIFY2(!events.isEmpty() && events.constLast().type == QAccessible::ObjectShow &&
                     events.constLast().name == drill->spokenQuestion(),
                 qPrintable(describe(events)));
        events.removeLast();
        QVERIFY2(focusMovedTo(events, answerStop, stopName()), qPrintable(describe(events)));

        events.clear();
        QQmlExpression(qmlContext(m_navigator), m_navigator, QStringLiteral("pop(null)"))
            .evaluate();
        QTRY_VERIFY(!m_navigator->property("busy").toBool());
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        QVERIFY2(std::none_of(events.cbegin(), events.cend(),
                              [](const Heard &h) { return h.type == QAccessible::ObjectShow; }),
                 qPrintable(describe(events)));
    }

    // "Check" clicked leaves the focus in the answer field and the verdict is announced, in the
    // words Continue would say; so is the next question once Continue is clicked.
    void clickedWithTheMouse()
    {
        QList<Heard> events;
        heard = &events;
        DrillState *drill = openDrill(QStringLiteral("practice_binary_to_decimal"));
        QVERIFY(drill);
        drill->setProperty("currentNumber", 13);
        type(QStringLiteral("13"));
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        events.clear();
        QVERIFY(pressAction(QStringLiteral("checkButton")));
        QTRY_COMPARE(events.size(), 1);
        QCOMPARE(events.constFirst().type, QAccessible::ObjectShow);
        QCOMPARE(events.constFirst().name, QStringLiteral("Correct!"));
        QCOMPARE(focusName(), QStringLiteral("answerField"));

        events.clear();
        QVERIFY(pressAction(QStringLiteral("continueButton")));
        QTRY_COMPARE(events.size(), 1);
        QCOMPARE(events.constFirst().type, QAccessible::ObjectShow);
        QCOMPARE(events.constFirst().name, drill->spokenQuestion());
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        QCOMPARE(events.size(), 1);
    }

    // Keys entered and erased on the keypad are told, and so is a ninth digit refused.
    void keypadChangesAreTold()
    {
        QList<Heard> events;
        heard = &events;
        DrillState *drill = openDrill(QStringLiteral("practice_decimal_to_binary"));
        QVERIFY(drill);
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        QCOMPARE(focusName(), QStringLiteral("key0"));
        const auto announced = [&events, this] {
            // Announcements go out once the press has been handled, before the next frame.
            if (!tavorin::test::waitUntilStill(m_navigator))
                return QStringList{QStringLiteral("(the window never came to rest)")};
            QStringList names;
            for (const Heard &h : std::as_const(events))
                names << h.name;
            events.clear();
            return names;
        };
        events.clear();
        QTest::keyClick(m_window, Qt::Key_Space);
        QTest::keyClick(m_window, Qt::Key_1);
        QCOMPARE(announced(), QStringList({"0", "0 1"}));
        QVERIFY(pressAction(QStringLiteral("backspaceButton")));
        QCOMPARE(announced(), QStringList{"0"});
        QTest::keyClick(m_window, Qt::Key_Backspace);
        QTest::keyClick(m_window, Qt::Key_Backspace);
        QCOMPARE(announced(), QStringList{"empty"});
        type(QStringLiteral("111111111"));
        QCOMPARE(announced().constLast(), QStringLiteral("Only 8 digits fit"));
        QCOMPARE(drill->answer(), QStringLiteral("11111111"));
    }

    // "Show place values" says the values it shows; hiding them again says nothing more than
    // the button's new name.
    void placeValuesAreTold()
    {
        QList<Heard> events;
        heard = &events;
        DrillState *drill = openDrill(QStringLiteral("practice_binary_to_decimal"));
        QVERIFY(drill);
        drill->setProperty("currentNumber", 73);
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        events.clear();
        QVERIFY(pressAction(QStringLiteral("cardButton")));
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        QVERIFY2(events.size() == 1 && events.constFirst().type == QAccessible::ObjectShow,
                 qPrintable(describe(events)));
        QCOMPARE(events.constFirst().name, QStringLiteral("Place values: 64, 32, 16, 8, 4, 2, 1."));
        events.clear();
        QVERIFY(pressAction(QStringLiteral("cardButton")));
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        QVERIFY2(events.isEmpty(), qPrintable(describe(events)));
    }

    // In the real tree of each drill, with the feedback panel up: each button lists "Press" once.
    void buttonsListPressOnce_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("binary to decimal") << "practice_binary_to_decimal"
                                           << "300";
        QTest::newRow("binary to text") << "practice_binary_to_text"
                                        << "ab";
        QTest::newRow("decimal to binary") << "practice_decimal_to_binary"
                                           << "100000000";
        QTest::newRow("text to binary") << "practice_text_to_binary"
                                        << "1";
    }
    void buttonsListPressOnce()
    {
        QFETCH(QString, route);
        QFETCH(QString, wrong);
        DrillState *drill = openDrill(route);
        QVERIFY(drill);
        drill->setAnswer(wrong);
        QVERIFY(pressAction(QStringLiteral("checkButton")));
        QVERIFY(drill->showFeedback());
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        QStringList faults;
        int buttons = 0;
        checkTree(QAccessible::queryAccessibleInterface(m_window), faults, buttons);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(buttons >= 3);
    }

private:
    static void checkTree(QAccessibleInterface *node, QStringList &faults, int &buttons)
    {
        if (!node || node->state().invisible)
            return;
        const QString name = node->text(QAccessible::Name);
        if (node->role() == QAccessible::Button) {
            ++buttons;
            const QStringList actions =
                node->actionInterface() ? node->actionInterface()->actionNames() : QStringList();
            if (actions.count(QAccessibleActionInterface::pressAction()) != 1)
                faults << QStringLiteral("button \"%1\" lists %2").arg(name, actions.join(u','));
        }
        for (int i = 0; i < node->childCount(); ++i)
            checkTree(node->child(i), faults, buttons);
    }

    DrillState *openDrill(const QString &route)
    {
        QQuickItem *screen = tavorin::test::openScreen(m_navigator, route);
        return screen ? screen->property("drill").value<DrillState *>() : nullptr;
    }

    // Types the text into the window, key by key.
    void type(const QString &text) const
    {
        for (const QChar c : text)
            QTest::keyClick(m_window, c.toLatin1());
    }

    QString focusName() const
    {
        QQuickItem *focus = m_window->activeFocusItem();
        return focus ? focus->objectName() : QString();
    }

    // A screen reader's "Press" on the named control of the screen on top.
    bool pressAction(const QString &objectName) const
    {
        auto *screen = m_navigator->property("currentItem").value<QQuickItem *>();
        QQuickItem *item = tavorin::test::findItem(screen, objectName);
        QAccessibleInterface *node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        if (!node || !node->actionInterface())
            return false;
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }

    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_navigator = nullptr;
};

TAVORIN_TEST_MAIN(TestDrillSpeech)

#include "tst_drillspeech.moc"
