// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin.Home
import Tavorin.Learning
import Tavorin.Practice
import Tavorin.History
import Tavorin.Chart
import Tavorin.App

TestCase {
    id: testCase

    name: "Navigation"
    when: windowShown

    Component {
        id: appComponent

        MainWindow {}
    }

    function openApp() {
        const app = createTemporaryObject(appComponent, testCase)
        const navigator = findChild(app.contentItem, "navigator")
        tryVerify(() => navigator.currentItem !== null && !navigator.busy)
        return navigator
    }

    function test_everyRouteOpensItsScreen_data() {
        return [
            { tag: "home", screen: "HomePage" },
            { tag: "learning", screen: "LearningPage" },
            { tag: "practice", screen: "PracticePage" },
            { tag: "history", screen: "HistoryPage" },
            { tag: "chart", screen: "ChartPage" },
            { tag: "learning_binary_to_decimal", screen: "LessonBinaryToDecimalPage" },
            { tag: "learning_decimal_to_binary", screen: "LessonDecimalToBinaryPage" },
            { tag: "learning_text_to_binary", screen: "LessonTextToBinaryPage" },
            { tag: "learning_binary_to_text", screen: "LessonBinaryToTextPage" },
            { tag: "practice_binary_to_decimal", screen: "PracticeBinaryToDecimalPage" },
            { tag: "practice_decimal_to_binary", screen: "PracticeDecimalToBinaryPage" },
            { tag: "practice_text_to_binary", screen: "PracticeTextToBinaryPage" },
            { tag: "practice_binary_to_text", screen: "PracticeBinaryToTextPage" },
        ]
    }

    function test_everyRouteOpensItsScreen(data) {
        const navigator = openApp()
        const home = navigator.currentItem
        const screen = navigator.pushNamed(data.tag)
        tryVerify(() => !navigator.busy)
        compare(navigator.depth, 2)
        compare(navigator.currentItem, screen)
        compare(screen.objectName, data.screen)
        compare(screen.routeName, data.tag)
        verify(navigator.popScreen(screen))
        tryVerify(() => !navigator.busy)
        compare(navigator.currentItem, home)
    }

    function test_unknownRoutesFailAndChangeNothing_data() {
        return [
            { tag: "capital letter", name: "Home" },
            { tag: "trailing blank", name: "learning " },
            { tag: "lesson word alone", name: "binary_to_decimal" },
            { tag: "empty", name: "" },
        ]
    }

    function test_unknownRoutesFailAndChangeNothing(data) {
        const navigator = openApp()
        const before = navigator.currentItem
        let message = ""
        try {
            navigator.pushNamed(data.name)
        } catch (error) {
            message = error.message
        }
        compare(message, "Unknown route used: " + data.name)
        compare(navigator.depth, 1)
        compare(navigator.currentItem, before)
    }

    function test_homeOnTopOfHome() {
        const navigator = openApp()
        const first = navigator.currentItem
        navigator.pushNamed("home")
        tryVerify(() => !navigator.busy)
        compare(navigator.depth, 2)
        compare(navigator.currentItem.objectName, "HomePage")
        verify(navigator.currentItem !== first)
        navigator.pop()
        tryVerify(() => !navigator.busy)
        compare(navigator.depth, 1)
        compare(navigator.currentItem, first)
    }

    function test_homeIsNeverPopped() {
        const navigator = openApp()
        const home = navigator.currentItem
        verify(!navigator.popScreen(home))
        compare(navigator.depth, 1)
    }
}
