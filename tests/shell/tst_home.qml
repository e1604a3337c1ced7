import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin

TestCase {
    id: testCase

    name: "HomeScreen"
    when: windowShown

    Component {
        id: appComponent

        MyApp {}
    }

    function openApp(width, height) {
        const app = createTemporaryObject(appComponent, testCase, { width: width, height: height })
        verify(app)
        const navigator = findChild(app.contentItem, "navigator")
        tryVerify(() => navigator.currentItem !== null && !navigator.busy)
        waitForRendering(navigator.currentItem)
        return { app: app, navigator: navigator, home: navigator.currentItem }
    }

    function test_startsOnTheHomeScreen() {
        const ctx = openApp(1280, 720)
        compare(ctx.app.title, "Tavorin")
        compare(ctx.navigator.depth, 1)
        compare(ctx.home.objectName, "HomePage")
        compare(ctx.home.routeName, "home")
        for (const key of ["learningButton", "practiceButton", "historyButton"])
            verify(findChild(ctx.home, key), key)
        compare(findChild(ctx.home, "learningButton").text, "Learning")
        compare(findChild(ctx.home, "practiceButton").text, "Practice")
        compare(findChild(ctx.home, "historyButton").text, "History")
        compare(findChild(ctx.home, "helpButton").Accessible.name, "Help")
    }

    function test_helpButtonFollowsTheWindow() {
        const ctx = openApp(1280, 720)
        const help = findChild(ctx.home, "helpButton")
        fuzzyCompare(help.width, 28.8, 0.001)
        fuzzyCompare(help.height, 28.8, 0.001)
        fuzzyCompare(help.y, 32.4, 0.001)
        fuzzyCompare(ctx.home.width - (help.x + help.width), 25.6, 0.001)

        ctx.app.width = 800
        ctx.app.height = 1000
        tryCompare(ctx.home, "height", 1000)
        fuzzyCompare(help.width, 40, 0.001)
        fuzzyCompare(help.y, 45, 0.001)
        fuzzyCompare(ctx.home.width - (help.x + help.width), 16, 0.001)
    }

    function test_layout() {
        const ctx = openApp(1280, 720)
        const learning = findChild(ctx.home, "learningButton")
        const history = findChild(ctx.home, "historyButton")
        compare(learning.width, 1280 - 40)
        verify(learning.height >= 100)
        compare(learning.contentItem.font.pixelSize, 36)
        compare(learning.contentItem.font.capitalization, Font.MixedCase)
        compare(history.mapToItem(ctx.home, 0, 0), Qt.point(20, 20))
        verify(history.width >= 100 && history.height >= 50)
    }
}
