import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin

// Tavorin without a mouse: Tab moves between controls, Space and Enter press them, the arrow
// keys turn lesson pages and chart tabs, Escape closes a dialog.
TestCase {
    id: testCase

    name: "Keyboard"
    when: windowShown

    Component {
        id: appComponent

        MyApp {}
    }

    function openApp() {
        const app = createTemporaryObject(appComponent, testCase)
        app.requestActivate()
        tryVerify(() => app.active)
        const navigator = findChild(app.contentItem, "navigator")
        tryVerify(() => navigator.currentItem !== null && !navigator.busy)
        return { app: app, navigator: navigator }
    }

    function focused(ctx) {
        return ctx.app.activeFocusItem
    }

    // Presses Tab until `predicate` holds for the focused item; fails after a full round.
    function tabTo(ctx, predicate, what) {
        for (let i = 0; i < 20; ++i) {
            keyClick(Qt.Key_Tab)
            if (focused(ctx) && predicate(focused(ctx)))
                return focused(ctx)
        }
        fail("Tab never reached " + what)
    }

    function openedScreen(ctx, objectName) {
        tryVerify(() => ctx.navigator.currentItem.objectName === objectName && !ctx.navigator.busy)
        return ctx.navigator.currentItem
    }

    function test_fromHomeToASecondLessonPage() {
        const ctx = openApp()
        const learning = tabTo(ctx, item => item.objectName === "learningButton", "Learning")
        verify(learning.visualFocus)
        keyClick(Qt.Key_Space)
        openedScreen(ctx, "LearningPage")

        tabTo(ctx, item => item.objectName === "binaryToDecimal", "Binary to Decimal")
        keyClick(Qt.Key_Space)
        const lesson = openedScreen(ctx, "LessonBinaryToDecimalPage")
        compare(lesson.lessonState.currentPage, 0)
        keyClick(Qt.Key_Right)
        tryCompare(lesson.lessonState, "currentPage", 1)
        keyClick(Qt.Key_Left)
        tryCompare(lesson.lessonState, "currentPage", 0)
        keyClick(Qt.Key_Left)
        wait(350)
        compare(lesson.lessonState.currentPage, 0)
    }

    function test_shiftTabGoesBackAndEnterPresses() {
        const ctx = openApp()
        tabTo(ctx, item => item.objectName === "practiceButton", "Practice")
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        compare(focused(ctx).objectName, "learningButton")
        keyClick(Qt.Key_Return)
        openedScreen(ctx, "LearningPage")
    }

    function test_arrowsTurnChartTabs() {
        const ctx = openApp()
        tabTo(ctx, item => item.objectName === "helpButton", "Help")
        keyClick(Qt.Key_Space)
        const chart = openedScreen(ctx, "SupportPage")
        const tabBar = findChild(chart, "chartTabBar")
        compare(tabBar.currentIndex, 0)
        keyClick(Qt.Key_Right)
        tryCompare(tabBar, "currentIndex", 1)
        for (let i = 0; i < 4; ++i)
            keyClick(Qt.Key_Right)
        tryCompare(tabBar, "currentIndex", 3)
        keyClick(Qt.Key_Left)
        tryCompare(tabBar, "currentIndex", 2)
    }

    function test_escapeClosesTheLockedSectionDialog() {
        const ctx = openApp()
        tabTo(ctx, item => item.objectName === "historyButton", "History")
        keyClick(Qt.Key_Space)
        const history = openedScreen(ctx, "HistoryPage")
        tryVerify(() => findChild(history, "sectionTitle") !== null)
        tabTo(ctx, item => String(item.Accessible.name).endsWith(", locked"), "a locked section")
        keyClick(Qt.Key_Space)
        const dialog = findChild(ctx.app.Overlay.overlay, "lockedMessage")
        tryVerify(() => dialog !== null && dialog.visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible)
        compare(ctx.navigator.currentItem, history)
    }
}
