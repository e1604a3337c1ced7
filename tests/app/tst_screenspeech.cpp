// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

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

using namespace tavorin::test;

namespace {

// One event a screen reader is sent, with what its element says at that moment.
struct Heard
{
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    // The names of the elements around it, nearest first, and of the panes and sections among
    // them (a screen's).
    QStringList around;
    QStringList sections;
};

QList<Heard> heard;

void record(QAccessibleEvent *event)
{
    QAccessibleInterface *node = event->accessibleInterface();
    if (!node || !node->isValid())
        return;
    QStringList around;
    QStringList sections;
    for (QAccessibleInterface *up = node->parent(); up && up->isValid(); up = up->parent()) {
        around << up->text(QAccessible::Name);
        if (up->role() == QAccessible::Section || up->role() == QAccessible::Pane)
            sections << up->text(QAccessible::Name);
    }
    heard.append({event->type(), node->role(), node->text(QAccessible::Name), around, sections});
}

// The first event of the type whose element has the role and name, or null.
const Heard *find(QAccessible::Event type, QAccessible::Role role, const QString &name)
{
    const auto found = std::find_if(heard.cbegin(), heard.cend(), [&](const Heard &h) {
        return h.type == type && h.role == role && h.name == name;
    });
    return found == heard.cend() ? nullptr : &*found;
}

QString describe()
{
    QStringList lines;
    for (const Heard &h : std::as_const(heard))
        lines << QStringLiteral("%1 %2 \"%3\"").arg(h.type).arg(h.role).arg(h.name);
    return lines.join(u'\n');
}

} // namespace

// What a screen reader is sent while a learner finds their way by ear: the screen's name and the
// focus as a screen opens, the page that arrives in a lesson, the answer "Show answer" reveals,
// a dialog that opens, and Escape.
class TestScreenSpeech : public QObject
{
    Q_OBJECT

    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_navigator = nullptr;

    QVariant evaluate(const QString &expression)
    {
        return tavorin::test::evaluate(m_navigator, expression);
    }

    QQuickItem *screen() const
    {
        return m_navigator->property("currentItem").value<QQuickItem *>();
    }

    // Gives the keys to the screen's item, then presses Space on it, as the learner does.
    void pressFromTheKeyboard(const QString &objectName)
    {
        QQuickItem *item = findItem(screen(), objectName);
        QVERIFY2(item, qPrintable(objectName));
        item->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_window, Qt::Key_Space);
    }

private slots:
    void initTestCase()
    {
        // Without a screen reader listening, Qt drops accessibility events before they reach an
        // update handler; the platform's accessibility is switched on as a screen reader would.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(record);
        const tavorin::test::MainWindow opened =
            tavorin::test::openMainWindow(m_engine, {}, tavorin::test::Showing::Active);
        QVERIFY(opened);
        m_window = opened.window;
        m_navigator = opened.navigator;
    }

    // A screen opened from a menu: the focus lands on its first entry inside a section named by
    // the screen's title, which names the window too.
    void screensOpenNamed_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focused");
        QTest::newRow("learning") << "learning"
                                  << "Learning"
                                  << "Binary to Decimal";
        QTest::newRow("practice") << "practice"
                                  << "Practice"
                                  << "Binary to Decimal";
        QTest::newRow("history") << "history"
                                 << "History of Binary"
                                 << "Section 1: Ancient Origins";
        QTest::newRow("lesson") << "learning_binary_to_decimal"
                                << "Binary to Decimal"
                                << "Binary to Decimal, page 1 of 5: What is Binary?";
    }
    void screensOpenNamed()
    {
        QFETCH(QString, route);
        QFETCH(QString, title);
        QFETCH(QString, focused);
        QVERIFY(startOver(m_navigator, QStringLiteral("home")));
        QVERIFY(waitUntilStill(m_navigator));
        QCOMPARE(m_window->title(), QStringLiteral("Tavorin"));
        heard.clear();
        evaluate(QStringLiteral("pushNamed('%1')").arg(route));
        QVERIFY(waitUntilStill(m_navigator));

        const auto lastFocus = std::find_if(heard.crbegin(), heard.crend(), [](const Heard &h) {
            return h.type == QAccessible::Focus;
        });
        QVERIFY2(lastFocus != heard.crend(), qPrintable(describe()));
        QCOMPARE(lastFocus->name, focused);
        QVERIFY2(lastFocus->sections.contains(title), qPrintable(lastFocus->around.join(u'|')));
        QCOMPARE(m_window->title(), title + QStringLiteral(" – Tavorin"));
    }

    // A lesson page that arrives shows its texts to the screen reader as it comes: with the keys
    // on Next, the page's name is announced and the keys stay; with the keys on the page, the new
    // page's reading pane takes them and says its name.
    void pagesArriveHeard()
    {
        QVERIFY(startOver(m_navigator, QStringLiteral("learning_binary_to_decimal")));
        QVERIFY(waitUntilStill(m_navigator));
        heard.clear();
        pressFromTheKeyboard(QStringLiteral("nextButton"));
        QVERIFY(waitUntilStill(m_navigator));
        QVERIFY2(
            find(QAccessible::ObjectShow, QAccessible::Heading, QStringLiteral("Place Values")),
            qPrintable(describe()));
        QTRY_VERIFY2(find(QAccessible::ObjectShow, QAccessible::Notification,
                          QStringLiteral("Page 2 of 5: Place Values")),
                     qPrintable(describe()));
        QCOMPARE(m_window->activeFocusItem()->objectName(), QStringLiteral("nextButton"));

        findItem(screen(), QStringLiteral("nextButton"))->setFocus(false);
        QQuickItem *pane = nullptr;
        QTRY_VERIFY((pane = m_window->activeFocusItem()) != nullptr);
        evaluate(QStringLiteral("currentItem._currentPage().readingItem.forceActiveFocus()"));
        heard.clear();
        QTest::keyClick(m_window, Qt::Key_Right);
        QVERIFY(waitUntilStill(m_navigator));
        QTRY_VERIFY2(find(QAccessible::Focus, QAccessible::Pane,
                          QStringLiteral("Page 3 of 5: Reading Binary")),
                     qPrintable(describe()));
        QVERIFY(
            find(QAccessible::ObjectShow, QAccessible::Heading, QStringLiteral("Reading Binary")));

        // Back goes out of use on the first page: the page takes the keys from it and is heard
        // once, by the focus alone.
        pressFromTheKeyboard(QStringLiteral("backButton"));
        QVERIFY(waitUntilStill(m_navigator));
        heard.clear();
        QTest::keyClick(m_window, Qt::Key_Space);
        QVERIFY(waitUntilStill(m_navigator));
        const QString first = QStringLiteral("Page 1 of 5: What is Binary?");
        QTRY_VERIFY2(find(QAccessible::Focus, QAccessible::Pane, first), qPrintable(describe()));
        QVERIFY2(!find(QAccessible::ObjectShow, QAccessible::Notification, first),
                 qPrintable(describe()));
    }

    // "Show answer" gives the keys to the answer it reveals, a pane whose texts come into view.
    // The question above it is a binary number, which is read digit by digit.
    void showAnswerMovesToTheAnswer()
    {
        QVERIFY(startOver(m_navigator, QStringLiteral("learning_binary_to_decimal")));
        evaluate(QStringLiteral("currentItem._goToPage(4)"));
        QVERIFY(waitUntilStill(m_navigator));
        // The question's binary number, said digit by digit.
        QVERIFY(findNode(QAccessible::queryAccessibleInterface(m_window), QAccessible::StaticText,
                         QStringLiteral("Binary number: 0 0 1 0 1 0 1 0.")));
        heard.clear();
        pressFromTheKeyboard(QStringLiteral("showAnswerButton"));
        QVERIFY(waitUntilStill(m_navigator));
        QTRY_VERIFY2(find(QAccessible::Focus, QAccessible::Pane, QStringLiteral("Answer")),
                     qPrintable(describe()));
        QCOMPARE(m_window->activeFocusItem()->objectName(), QStringLiteral("answerBlock"));
        const bool answerShown = std::any_of(heard.cbegin(), heard.cend(), [](const Heard &h) {
            return h.type == QAccessible::ObjectShow && h.role == QAccessible::StaticText &&
                   h.around.contains(QStringLiteral("Answer"));
        });
        QVERIFY2(answerShown, qPrintable(describe()));
    }

    // The licence's lines are said once each as the caret comes to them: the line below on Down,
    // nothing more while the caret stays on it.
    void licenceLinesAreSaid()
    {
        QVERIFY(startOver(m_navigator, QStringLiteral("home")));
        QVERIFY(waitUntilStill(m_navigator));
        pressFromTheKeyboard(QStringLiteral("aboutButton"));
        QObject *about = screen()->findChild<QObject *>(QStringLiteral("aboutDialog"));
        QVERIFY(about);
        QTRY_VERIFY(about->property("opened").toBool());
        auto *button = about->findChild<QQuickItem *>(QStringLiteral("licenceButton"));
        QVERIFY(button);
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_window, Qt::Key_Space);
        QObject *licence = screen()->findChild<QObject *>(QStringLiteral("licenceDialog"));
        QVERIFY(licence);
        QTRY_VERIFY(licence->property("opened").toBool());
        QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QStringLiteral("licenceText"));
        heard.clear();
        QTest::keyClick(m_window, Qt::Key_Down);
        QTRY_VERIFY2(find(QAccessible::ObjectShow, QAccessible::Notification,
                          QStringLiteral("Version 3, 29 June 2007")),
                     qPrintable(describe()));
        heard.clear();
        QTest::keyClick(m_window, Qt::Key_End);
        QTest::keyClick(m_window, Qt::Key_Home);
        QTest::qWait(50);
        const bool said = std::any_of(heard.cbegin(), heard.cend(), [](const Heard &h) {
            return h.role == QAccessible::Notification;
        });
        QVERIFY2(!said, qPrintable(describe()));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!licence->property("visible").toBool());
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!about->property("visible").toBool());
    }

    // The language menu is heard as a menu as it opens, and then the language chosen, which has
    // the focus; Escape gives the focus back to the button.
    void languageMenuOpensHeard()
    {
        QVERIFY(startOver(m_navigator, QStringLiteral("home")));
        QVERIFY(waitUntilStill(m_navigator));
        heard.clear();
        pressFromTheKeyboard(QStringLiteral("languageButton"));
        QTRY_VERIFY2(
            find(QAccessible::Focus, QAccessible::MenuItem, QStringLiteral("System language")),
            qPrintable(describe()));
        const Heard *named = find(QAccessible::ObjectShow, QAccessible::Notification,
                                  QStringLiteral("Language menu"));
        QVERIFY2(named, qPrintable(describe()));
        QVERIFY2(named < find(QAccessible::Focus, QAccessible::MenuItem,
                              QStringLiteral("System language")),
                 qPrintable(describe()));

        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_COMPARE(evaluate(QStringLiteral("currentItem.Window.activeFocusItem.objectName")),
                     QVariant(QStringLiteral("languageButton")));
    }

    // A dialog takes the keys as it opens, so the screen reader moves into it; Escape closes it
    // and leaves the screen where it was. Escape goes back as the back arrow does, and does
    // nothing on the home screen.
    void dialogsAndEscape()
    {
        QVERIFY(startOver(m_navigator, QStringLiteral("history")));
        QVERIFY(waitUntilStill(m_navigator));
        heard.clear();
        evaluate(QStringLiteral("currentItem._showLockedMessage(2)"));
        QObject *dialog = screen()->findChild<QObject *>(QStringLiteral("lockedDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTRY_VERIFY2(find(QAccessible::Focus, QAccessible::Button, QStringLiteral("Got it")),
                     qPrintable(describe()));

        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(waitUntilStill(m_navigator));
        QCOMPARE(screen()->objectName(), QStringLiteral("HistoryPage"));

        QTest::keyClick(m_window, Qt::Key_Escape);
        QVERIFY(waitUntilStill(m_navigator));
        QCOMPARE(screen()->objectName(), QStringLiteral("HomePage"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QVERIFY(waitUntilStill(m_navigator));
        QCOMPARE(screen()->objectName(), QStringLiteral("HomePage"));
        QCOMPARE(m_navigator->property("depth").toInt(), 1);
    }
};

TAVORIN_TEST_MAIN(TestScreenSpeech)

#include "tst_screenspeech.moc"
