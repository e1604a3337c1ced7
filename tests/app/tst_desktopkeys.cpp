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
#include <cmath>

using namespace tavorin::test;

namespace {

// How the learner asks to go back.
enum class Back { AltLeft, MouseButton };

// The relative luminance of a colour, and the contrast of two, as WCAG defines them.
double luminance(QColor c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The focus ring shown under the item, or null.
QQuickItem *shownRing(QQuickItem *item)
{
    if (!item)
        return nullptr;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == QLatin1String("focusRing") && child->isVisible())
            return child;
        if (QQuickItem *ring = shownRing(child))
            return ring;
    }
    return nullptr;
}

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
            row("a history section", "history", {"=currentItem._openSection(0)"}, "history", 2);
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

    // The ring shows whenever the keyboard moved the focus and never after a click; going back
    // puts the focus on the entry left. On each control it reaches: one of its two tones stands
    // 3 to 1 against the control, one against what surrounds it, 2 px clear of the control.
    void focusRingFollowsTheKeyboard()
    {
        QVERIFY(startOver(m_navigator, QStringLiteral("learning")));
        QVERIFY(waitUntilStill(m_navigator));
        QQuickItem *menu = screen();
        QQuickItem *entry = findItem(menu, QStringLiteral("decimalToBinary"));
        QVERIFY(entry);
        const auto centre = [](QQuickItem *item) {
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        };
        const auto ringOn = [&](QQuickItem *item) -> QString {
            QQuickItem *ring = shownRing(item);
            if (!ring)
                return QStringLiteral("no ring on ") + item->objectName();
            const QImage image = m_window->grabWindow();
            const QRect control =
                item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect();
            // Along the middle of the control's top edge, from outside in.
            const int x = control.center().x();
            const QColor around = image.pixelColor(x, control.top() - 8);
            const QColor outer = image.pixelColor(x, control.top() - 6);
            const QColor inner = image.pixelColor(x, control.top() - 3);
            const QColor gap = image.pixelColor(x, control.top() - 1);
            const QColor inside = image.pixelColor(x, control.top() + 4);
            const double onControl = std::max(contrast(outer, inside), contrast(inner, inside));
            const double onGround = std::max(contrast(outer, around), contrast(inner, around));
            if (onControl < 3 || onGround < 3 || contrast(gap, around) > 1.5)
                return QStringLiteral("%1: ring %2/%3, control %4, ground %5, gap %6")
                    .arg(item->objectName(), outer.name(), inner.name(), inside.name(),
                         around.name(), gap.name());
            return {};
        };

        // Opened with the mouse: no ring on the lesson.
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre(entry));
        QVERIFY(waitUntilStill(m_navigator));
        QVERIFY(screen() != menu);
        QVERIFY(!shownRing(m_window->contentItem()));

        // Back with Escape: the entry left has the focus, and shows it.
        QTest::keyClick(m_window, Qt::Key_Escape);
        QVERIFY(waitUntilStill(m_navigator));
        QCOMPARE(screen(), menu);
        QCOMPARE(m_window->activeFocusItem(), entry);
        QCOMPARE(ringOn(entry), QString());

        // Opened with Enter: the lesson's first stop shows its ring.
        QTest::keyClick(m_window, Qt::Key_Return);
        QVERIFY(waitUntilStill(m_navigator));
        QVERIFY(screen() != menu);
        QVERIFY(shownRing(m_window->contentItem()));

        // Back with Alt+Left: the entry again, with its ring.
        QTest::keyClick(m_window, Qt::Key_Left, Qt::AltModifier);
        QVERIFY(waitUntilStill(m_navigator));
        QCOMPARE(m_window->activeFocusItem(), entry);
        QCOMPARE(ringOn(entry), QString());

        // A click anywhere takes the ring away, though the focus stays.
        QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(m_window->width() / 2, 4));
        QVERIFY(waitUntilStill(m_navigator));
        QVERIFY(!shownRing(m_window->contentItem()));

        // The filled buttons of the home screen: the round corner buttons, blue and red.
        QVERIFY(startOver(m_navigator, QStringLiteral("home")));
        QVERIFY(waitUntilStill(m_navigator));
        QStringList faults;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(m_window, Qt::Key_Tab);
            QVERIFY(waitUntilStill(m_navigator));
            QQuickItem *focused = m_window->activeFocusItem();
            const QString fault = ringOn(focused);
            if (!fault.isEmpty())
                faults << fault;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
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
