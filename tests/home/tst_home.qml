// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtTest
import "../support"
import Tavorin.Ui
import Tavorin.Home
import Tavorin.Learning
import Tavorin.Practice
import Tavorin.History
import Tavorin.Chart
import Tavorin.App

ScreenTestCase {
    id: testCase

    name: "HomeScreen"
    when: windowShown

    Component {
        id: appComponent

        MainWindow {}
    }

    function openApp(width, height) {
        const app = createTemporaryObject(appComponent, testCase, { width: width, height: height })
        verify(app)
        const navigator = findChild(app.contentItem, "navigator")
        tryVerify(() => navigator.currentItem !== null && !navigator.busy)
        waitForDrawn(navigator.currentItem)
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
        compare(findChild(ctx.home, "helpButton").Accessible.name, "Reference Chart")
    }

    // 40 px, level with History and 20 from the right edge, at every size.
    function test_helpButtonKeepsItsPlace() {
        const ctx = openApp(1280, 720)
        const help = findChild(ctx.home, "helpButton")
        const history = findChild(ctx.home, "historyButton")
        for (const size of [[1280, 720], [800, 1000], [400, 680], [1920, 1080]]) {
            ctx.app.width = size[0]
            ctx.app.height = size[1]
            tryCompare(ctx.home, "height", size[1])
            compare(help.width, 40)
            compare(help.height, 40)
            compare(help.y + help.height / 2, history.y + history.height / 2)
            compare(ctx.home.width - (help.x + help.width), history.x)
        }
    }

    // The rows of white ink in an item as drawn: the first and the last.
    function whiteRows(item) {
        const image = drawnImage(item)
        let top = -1
        let bottom = -1
        for (let y = 0; y < image.height; ++y) {
            for (let x = 0; x < image.width; ++x) {
                const c = image.pixel(x, y)
                if (c.r > 0.85 && c.g > 0.85 && c.b > 0.85) {
                    if (top < 0)
                        top = y
                    bottom = y
                    break
                }
            }
        }
        return { top: top, bottom: bottom }
    }

    // About Tavorin: a button of the same kind 12 to the left of the chart's, level with it, at
    // every size; it names itself and its tooltip says the same.
    function test_aboutButtonBesideHelp() {
        const ctx = openApp(1280, 720)
        const about = findChild(ctx.home, "aboutButton")
        const help = findChild(ctx.home, "helpButton")
        verify(about instanceof CornerButton)
        verify(help instanceof CornerButton)
        compare(about.Accessible.name, "About Tavorin")
        compare(about.ToolTip.text, "About Tavorin")
        compare(about.iconName, "info_outline")
        compare(about.focusPolicy, Qt.StrongFocus)
        for (const size of [[1280, 720], [800, 1000], [400, 680], [1920, 1080]]) {
            ctx.app.width = size[0]
            ctx.app.height = size[1]
            tryCompare(ctx.home, "width", size[0])
            compare(about.width, 40)
            compare(about.height, 40)
            compare(about.y, help.y)
            compare(help.x - (about.x + about.width), 12)
        }
    }

    // Each round button's icon fills about 0.8 of its box: the "i" in its ring, 20/24 of the icon,
    // is then two thirds of the box high; the chart's table, 18/24 of the icon, three fifths.
    function test_helpIconSize_data() {
        return [
            { tag: "help, 1280 x 720", button: "helpButton", width: 1280, height: 720, ink: 3 / 5 },
            { tag: "help, 800 x 1000", button: "helpButton", width: 800, height: 1000, ink: 3 / 5 },
            { tag: "about, 1280 x 720", button: "aboutButton", width: 1280, height: 720,
              ink: 2 / 3 },
        ]
    }

    function test_helpIconSize(data) {
        const ctx = openApp(data.width, data.height)
        const help = findChild(ctx.home, data.button)
        const ink = whiteRows(help)
        const inkHeight = ink.bottom - ink.top + 1
        verify(Math.abs(inkHeight / help.height - data.ink) < 0.06,
               inkHeight + " of " + help.height)
        // Centred in the box.
        verify(Math.abs((ink.top + ink.bottom + 1) / 2 - help.height / 2) <= 1, JSON.stringify(ink))
    }

    // Each way out of home opens its screen, and that screen's back arrow brings home back.
    function test_homeButtons_data() {
        return [
            { tag: "Learning", button: "learningButton", route: "learning",
              screen: "LearningPage" },
            { tag: "Practice", button: "practiceButton", route: "practice",
              screen: "PracticePage" },
            { tag: "History", button: "historyButton", route: "history", screen: "HistoryPage" },
            { tag: "Help", button: "helpButton", route: "chart", screen: "ChartPage" },
        ]
    }

    function test_homeButtons(data) {
        const ctx = openApp(1280, 720)
        const button = findChild(ctx.home, data.button)
        mouseClick(button)
        tryVerify(() => ctx.navigator.currentItem !== ctx.home && !ctx.navigator.busy)
        const screen = ctx.navigator.currentItem
        compare(screen.objectName, data.screen)
        compare(screen.routeName, data.route)
        compare(ctx.navigator.depth, 2)

        let arrow = null
        for (let i = 0; i < screen.children.length && !arrow; ++i) {
            if (screen.children[i] instanceof BackArrow)
                arrow = screen.children[i]
        }
        verify(arrow, "back arrow")
        mouseClick(arrow)
        tryVerify(() => ctx.navigator.currentItem === ctx.home && !ctx.navigator.busy)
        compare(ctx.navigator.depth, 1)
        verify(ctx.home.visible)
        compare(findChild(ctx.home, data.button), button)
    }

    function dialogText(dialog, objectName) {
        const text = findChild(dialog.contentItem, objectName)
        verify(text, objectName)
        return text.text
    }

    // The About button opens About Tavorin with the build's version; the licence's full text
    // opens over it; each closes with its own button, back to the home screen.
    function test_aboutTavorin() {
        const ctx = openApp(1280, 720)
        // Made on first use.
        verify(!findChild(ctx.home, "aboutDialog"))
        mouseClick(findChild(ctx.home, "aboutButton"))
        const dialog = findChild(ctx.home, "aboutDialog")
        verify(dialog)
        tryVerify(() => dialog.opened)
        compare(dialog.title, "About Tavorin")
        compare(dialog.iconName, "info_outline")
        compare(dialogText(dialog, "aboutName"), "Tavorin")
        verify(Qt.application.version !== "")
        compare(dialogText(dialog, "aboutVersion"), "Version " + Qt.application.version)
        compare(dialogText(dialog, "aboutSummary"),
                "Learn how numbers and letters are written in binary.")
        compare(dialogText(dialog, "aboutCopyright"), "Copyright 2026 The Tavorin developers")
        compare(dialogText(dialog, "aboutLicence"), "GNU General Public License, version 3 or later")

        const licence = findChild(dialog, "licenceDialog")
        mouseClick(findChild(dialog.contentItem, "licenceButton"))
        tryVerify(() => licence.opened)
        const text = findChild(licence.contentItem, "licenceText")
        verify(text.text.startsWith("GNU GENERAL PUBLIC LICENSE\nVersion 3, 29 June 2007"))
        verify(text.text.includes("END OF TERMS AND CONDITIONS"))
        // It scrolls within the window.
        const reading = findChild(licence.contentItem, "licenceReading")
        verify(licence.height <= ctx.app.height - 80)
        verify(reading.contentHeight > reading.height)

        mouseClick(findChild(licence.footer, "closeLicenceButton"))
        tryVerify(() => !licence.visible)
        verify(dialog.opened)
        mouseClick(findChild(dialog.footer, "closeAboutButton"))
        tryVerify(() => !dialog.visible)
        compare(ctx.navigator.currentItem, ctx.home)
        // And opens again.
        mouseClick(findChild(ctx.home, "aboutButton"))
        tryVerify(() => dialog.opened)
    }

    function test_layout() {
        const ctx = openApp(1280, 720)
        const learning = findChild(ctx.home, "learningButton")
        const history = findChild(ctx.home, "historyButton")
        // A column of at most 640 in a wide window.
        compare(learning.width, 640)
        compare(learning.x + learning.parent.x, (1280 - 640) / 2)
        verify(learning.height >= 100)
        compare(learning.contentItem.font.pixelSize, 36)
        compare(learning.contentItem.font.capitalization, Font.MixedCase)
        // History is a round icon button like the three at the other corner, level with them.
        compare(history.mapToItem(ctx.home, 0, 0), Qt.point(20, 25))
        compare(history.width, 40)
        compare(history.height, 40)
        compare(history.iconName, "history")
        compare(findChild(ctx.home, "helpButton").iconName, "table_chart")
    }
}
