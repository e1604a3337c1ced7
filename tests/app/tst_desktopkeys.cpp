// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "persistence/progresstesting.h"
#include "preferencestore.h"
#include "progresstracker.h"
#include "savestatus.h"
#include "services.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

using namespace tavorin::test;

namespace {

// How the learner asks to go back.
enum class Back { AltLeft, MouseButton };

} // namespace

Q_DECLARE_METATYPE(Back)

// The desktop's keys in Tavorin's real window, offscreen: Ctrl+Q quits as closing the window
// does, F11 toggles full screen, Alt+Left and the mouse's back button go back one screen as the
// screen's back arrow does, and nothing while a dialog is open.
class TestDesktopKeys : public QObject
{
    Q_OBJECT

    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_navigator = nullptr;

    QQuickItem *screen() const
    {
        return m_navigator->property("currentItem").value<QQuickItem *>();
    }

    QString currentRoute() const { return screen()->property("routeName").toString(); }
    int depth() const { return m_navigator->property("depth").toInt(); }

    // The dialogs of the window and of the screen on top.
    QList<QObject *> dialogs() const
    {
        QList<QObject *> found;
        for (const char *name : {"unsavedDialog", "lockedDialog", "resetDialog", "aboutDialog"}) {
            if (QObject *dialog = m_window->findChild<QObject *>(QLatin1String(name)))
                found << dialog;
            else if (QObject *onScreen = screen()->findChild<QObject *>(QLatin1String(name)))
                found << onScreen;
        }
        return found;
    }

    // Whether a dialog is open; or, with `shown`, on the screen at all (also while it fades).
    bool anyDialogOpen(bool shown = false) const
    {
        const QList<QObject *> all = dialogs();
        const char *property = shown ? "visible" : "opened";
        return std::any_of(all.cbegin(), all.cend(),
                           [&](QObject *dialog) { return dialog->property(property).toBool(); });
    }

    // Closes them and waits for them to fade out: until then they keep the window's shortcuts.
    void closeDialogs()
    {
        for (QObject *dialog : dialogs())
            QMetaObject::invokeMethod(dialog, "close");
        QTRY_VERIFY(!anyDialogOpen(true));
    }

    void pressBack(Back back)
    {
        if (back == Back::AltLeft) {
            QTest::keyClick(m_window, Qt::Key_Left, Qt::AltModifier);
            return;
        }
        // Over the text field that has the keys, which takes presses of every button; else over
        // the middle of the window, where an open dialog is.
        QPointF at(m_window->width() / 2, m_window->height() / 2);
        if (const QQuickItem *field = m_window->activeFocusItem();
            field && field->inherits("QQuickTextInput"))
            at = field->mapToScene(QPointF(field->width() / 2, field->height() / 2));
        QTest::mouseClick(m_window, Qt::BackButton, {}, at.toPoint());
    }

private slots:
    void initTestCase()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        const tavorin::test::MainWindow opened =
            tavorin::test::openMainWindow(m_engine, {}, tavorin::test::Showing::Active);
        QVERIFY(opened);
        m_window = opened.window;
        m_navigator = opened.navigator;
    }

    void cleanup() { closeDialogs(); }

    // Each screen goes where its back arrow goes, or nowhere: from home, and while a dialog is
    // open. A lesson's and a drill's arrow take the keys from the answer field and pop a moment
    // later; so do the keys. `setup` steps: "=expression" runs on the navigator, "open:name"
    // opens that dialog, "opened:name" waits for it to be open, "focus:name" gives the keys to
    // that item of the screen.
    void backGoesWhereTheBackArrowGoes_data()
    {
        QTest::addColumn<Back>("back");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("landsOn");
        QTest::addColumn<int>("depthAfter");
        QTest::addColumn<bool>("delayed");
        for (const Back back : {Back::AltLeft, Back::MouseButton}) {
            const auto row = [back](const char *name, const QString &route,
                                    const QStringList &setup, const QString &landsOn,
                                    int depthAfter, bool delayed = false) {
                QTest::addRow("%s: %s", back == Back::AltLeft ? "Alt+Left" : "back button", name)
                    << back << route << setup << landsOn << depthAfter << delayed;
            };
            row("home", "home", {}, "home", 1);
            row("learning", "learning", {}, "home", 1);
            row("practice", "practice", {}, "home", 1);
            row("history", "history", {}, "home", 1);
            row("chart", "chart", {}, "home", 1);
            row("a lesson", "learning_binary_to_decimal", {}, "home", 1, true);
            row("a lesson over learning", "learning", {"=pushNamed('learning_text_to_binary')"},
                "learning", 2, true);
            row("a drill, typing", "practice_binary_to_text", {"focus:answerField"}, "home", 1,
                true);
            row("a keypad drill", "practice_decimal_to_binary", {}, "home", 1, true);
            row("a history section", "history", {"=currentItem._openSection(0, false)"}, "history",
                2);
            // Nothing while a dialog is open.
            row("home, About", "home", {"=currentItem._openAbout()", "opened:aboutDialog"}, "home",
                1);
            row("history, a locked section", "history", {"=currentItem._showLockedMessage(2)"},
                "history", 2);
            row("practice, Reset", "practice", {"open:resetDialog"}, "practice", 2);
            row("a drill, unsaved progress", "practice_binary_to_text",
                {"focus:answerField", "open:unsavedDialog"}, "practice_binary_to_text", 2);
        }
    }
    void backGoesWhereTheBackArrowGoes()
    {
        QFETCH(Back, back);
        QFETCH(QString, route);
        QFETCH(QStringList, setup);
        QFETCH(QString, landsOn);
        QFETCH(int, depthAfter);
        QFETCH(bool, delayed);
        QVERIFY(startOver(m_navigator, route));
        QVERIFY(waitUntilStill(m_navigator));
        for (const QString &step : std::as_const(setup)) {
            if (step.startsWith(QLatin1Char('='))) {
                evaluate(m_navigator, step.mid(1));
            } else if (step.startsWith(QLatin1String("focus:"))) {
                QQuickItem *item = findItem(screen(), step.mid(6));
                QVERIFY2(item, qPrintable(step));
                item->forceActiveFocus();
                QVERIFY(item->hasActiveFocus());
            } else {
                const QString name = step.section(QLatin1Char(':'), 1);
                const QList<QObject *> all = dialogs();
                const auto dialog = std::find_if(
                    all.cbegin(), all.cend(), [&](QObject *d) { return d->objectName() == name; });
                QVERIFY2(dialog != all.cend(), qPrintable(step));
                if (step.startsWith(QLatin1String("open:")))
                    QMetaObject::invokeMethod(*dialog, "open");
                QTRY_VERIFY((*dialog)->property("opened").toBool());
            }
        }
        QVERIFY(waitUntilStill(m_navigator));
        const bool dialogOpen = anyDialogOpen();
        QQuickItem *before = screen();
        const int depthBefore = depth();

        pressBack(back);
        if (delayed) {
            // As the arrow does: the screen is still there, and no text field has the keys.
            QCOMPARE(screen(), before);
            QVERIFY(m_window->activeFocusItem());
            QVERIFY2(!m_window->activeFocusItem()->inherits("QQuickTextInput"),
                     "the answer field kept the keys");
        }
        QVERIFY(waitUntilStill(m_navigator));
        QCOMPARE(currentRoute(), landsOn);
        QCOMPARE(depth(), depthAfter);
        if (depthAfter == depthBefore)
            QCOMPARE(screen(), before);
        QCOMPARE(anyDialogOpen(), dialogOpen);
    }

    // A finger has no back button: a tap on a touch screen is a tap, wherever it lands.
    void touchTapDoesNotGoBack()
    {
        QVERIFY(startOver(m_navigator, QStringLiteral("practice")));
        QVERIFY(waitUntilStill(m_navigator));
        QPointingDevice *touchScreen = QTest::createTouchDevice();
        // The bare bottom corner of the screen.
        const QPoint corner(m_window->width() - 4, m_window->height() - 4);
        QTest::touchEvent(m_window, touchScreen).press(0, corner);
        QTest::touchEvent(m_window, touchScreen).release(0, corner);
        QVERIFY(waitUntilStill(m_navigator));
        QCOMPARE(currentRoute(), QStringLiteral("practice"));
    }

    // F11 shows the window full screen, and again returns it to how it was: maximised or not.
    // It is the window's key, on any screen.
    void f11TogglesFullScreen_data()
    {
        QTest::addColumn<QWindow::Visibility>("before");
        QTest::addColumn<QString>("route");
        QTest::newRow("normal, home") << QWindow::Windowed << "home";
        QTest::newRow("maximised, a lesson") << QWindow::Maximized << "learning_binary_to_decimal";
    }
    void f11TogglesFullScreen()
    {
        QFETCH(QWindow::Visibility, before);
        QFETCH(QString, route);
        QVERIFY(startOver(m_navigator, route));
        m_window->setVisibility(before);
        QTRY_COMPARE(m_window->visibility(), before);
        const QSize size = m_window->size();

        QTest::keyClick(m_window, Qt::Key_F11);
        QTRY_COMPARE(m_window->visibility(), QWindow::FullScreen);
        QTRY_COMPARE(m_window->size(), m_window->screen()->size());
        QTest::keyClick(m_window, Qt::Key_F11);
        QTRY_COMPARE(m_window->visibility(), before);
        QTRY_COMPARE(m_window->size(), size);
        QCOMPARE(currentRoute(), route);

        m_window->setVisibility(QWindow::Windowed);
        QTRY_COMPARE(m_window->visibility(), QWindow::Windowed);
    }

    // Ctrl+Q closes the window as its close button does: at once while saves work, and only
    // after asking while the newest save has failed; Ctrl+Q again while it asks does nothing.
    void ctrlQQuitsAsClosingDoes_data()
    {
        QTest::addColumn<bool>("saveFailed");
        QTest::newRow("saved") << false;
        QTest::newRow("the save failed") << true;
    }
    void ctrlQQuitsAsClosingDoes()
    {
        QFETCH(bool, saveFailed);
        if (!m_window->isVisible()) {
            m_window->show();
            m_window->requestActivate();
            QVERIFY(QTest::qWaitForWindowActive(m_window));
        }
        QVERIFY(startOver(m_navigator, QStringLiteral("learning_binary_to_decimal")));
        QVERIFY(waitUntilStill(m_navigator));
        const QString folder = configFolder() + QStringLiteral("/Tavorin");
        if (saveFailed) {
            // A file where Tavorin's folder should be: no save can work.
            tavorin::test::restartStore();
            QVERIFY(QDir(folder).removeRecursively() && writeFile(folder, "not a folder"));
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^Could not save the progress")));
            QVERIFY(finishes(tavorin::test::services().progress().completeLesson(
                QStringLiteral("binary_to_decimal"))));
            QTRY_VERIFY((&tavorin::test::services().saveStatus())->failed());
        }
        QObject *dialog = m_window->findChild<QObject *>(QStringLiteral("unsavedDialog"));
        QVERIFY(dialog);

        QTest::keyClick(m_window, Qt::Key_Q, Qt::ControlModifier);
        if (!saveFailed) {
            QTRY_VERIFY(!m_window->isVisible());
            QVERIFY(!dialog->property("visible").toBool());
            return;
        }
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(m_window->isVisible());
        QTest::keyClick(m_window, Qt::Key_Q, Qt::ControlModifier);
        QTest::qWait(100);
        QVERIFY(m_window->isVisible());
        QVERIFY(dialog->property("opened").toBool());

        auto *quitAnyway = m_window->findChild<QQuickItem *>(QStringLiteral("quitAnywayButton"));
        QVERIFY(quitAnyway);
        QTest::mouseClick(
            m_window, Qt::LeftButton, {},
            quitAnyway->mapToScene(QPointF(quitAnyway->width() / 2, quitAnyway->height() / 2))
                .toPoint());
        QTRY_VERIFY(!m_window->isVisible());

        QFile::remove(folder);
        tavorin::test::restartStore();
    }
};

TAVORIN_TEST_MAIN(TestDesktopKeys)

#include "tst_desktopkeys.moc"
