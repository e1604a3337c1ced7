// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QAccessible>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QVariant>

class PreferenceStore;
class QImage;
class QQmlApplicationEngine;
class QRect;
class QQuickItem;
class QQuickWindow;

namespace tavorin {
class Services;
}

namespace tavorin::test {

// The services of a test program (see tavorin::Services), on a store of its own on the test's
// config folder, for as long as it lives. Test mains make one once the application is there.
class TestServices
{
public:
    TestServices();
    ~TestServices();
    TestServices(const TestServices &) = delete;
    TestServices &operator=(const TestServices &) = delete;
};

// The services, and the store they keep the progress in now.
tavorin::Services &services();
PreferenceStore &currentStore();
// Points the services at a new store on the file at path, and lets the one before go, as a
// restart of Tavorin would. An empty path means the test's own preference file. Nothing once
// the services are gone.
void restartStore(const QString &path = {});

// Call first thing in every test program: offscreen windows on one screen of the given size, the
// app's names and style, and a fresh temporary folder as the user's config folder, so no test
// ever touches the real preference file. The folder is removed when the program ends.
void prepareEnvironment(QSize screen = QSize(1920, 1080));

// Every animation (and QML Timer) runs fifty times faster from now on. Test programs start so:
// the screens come to rest sooner, and a wait for something that must not happen covers fifty
// times as much of the app's time.
void speedUpAnimations();

// For Qt Quick Test programs, once the application is there: animations sped up, and a singleton
// for the tests that watch one in motion, which ScreenTestCase's atRealSpeed() sets (import
// TavorinTesting; Animations.realSpeed).
void prepareScreenTests();

// The temporary config folder set up by prepareEnvironment().
QString configFolder();

// The item with the object name in the item tree under the root, the root included. List
// delegates are items of their view but not its QObject children, so findChild misses them.
QQuickItem *findItem(QQuickItem *root, const QString &objectName);

// The colour most pixels of the area have, `inset` pixels at its edges left out: the ground of
// a control or a card around its words and icon.
QRgb groundOf(const QImage &picture, const QRect &area, int inset = 2);

// The first node under `node` (itself included) with this role and name that says it is visible,
// as a screen reader finds it. Nodes under an invisible one are looked at too: a popup's hang
// under the window's overlay, which says it is invisible.
QAccessibleInterface *findNode(QAccessibleInterface *node, QAccessible::Role role,
                               const QString &name);

// Whether Tavorin's window has come to rest: the navigator moves no screen, no animation runs
// (fades, page turns, a busy indicator, a Timer such as a back arrow's pending pop) and no
// screen part is still being loaded or built in the background.
bool isStill(const QQuickItem *navigator);

// Waits, for at most five seconds, until isStill() holds once the window has drawn a frame and
// asks for no other: layouts are only brought up to date for a frame, and a frame drawn may start
// more, as the parts of a screen built once it has been drawn. False if the window does not come
// to rest.
bool waitUntilStill(const QQuickItem *navigator);

// Tavorin's main window as a test opens it: its window and the screen navigator in it.
struct MainWindow
{
    QQuickWindow *window = nullptr;
    QQuickItem *navigator = nullptr;

    explicit operator bool() const { return window && navigator; }
};

// How openMainWindow() shows the window.
enum class Showing {
    // Shown at a size, once it is on screen.
    Exposed,
    // Also made the active window, as for a test that types keys into it.
    Active,
};

// Loads Tavorin's main window into the engine as main() does and waits until it is shown. With a
// size, the window takes that size before it is shown and any size later (a test that checks a
// small window sets it below the window's own minimum). Empty members, with a warning, if any
// step fails.
MainWindow openMainWindow(QQmlApplicationEngine &engine, QSize size = {},
                          Showing showing = Showing::Exposed);

// Starts the navigator over as a window opened on a route: a fresh home screen and, unless the
// route is home, the route's screen on it, both put in place at once. The screens of before
// are destroyed first. False if that fails.
bool startOver(QQuickItem *navigator, const QString &route);

// Runs a QML expression in the scope object's context, as a script of that object would; its
// errors are printed as warnings (a test that ignores none fails on them).
QVariant evaluate(QObject *scope, const QString &expression);

// Goes back to the home screen and opens the route's screen from there as the learner does, with
// the navigator's transitions; the screen once it has come to rest, or null.
QQuickItem *openScreen(QQuickItem *navigator, const QString &route);

} // namespace tavorin::test

// A main() for a Qt Test class that needs a GUI application.
#define TAVORIN_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        tavorin::test::prepareEnvironment();                                                       \
        QGuiApplication app(argc, argv);                                                           \
        tavorin::configureApplication();                                                           \
        tavorin::test::speedUpAnimations();                                                        \
        tavorin::test::TestServices services;                                                      \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
