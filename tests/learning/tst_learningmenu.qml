// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin.Ui
import Tavorin.Home
import Tavorin.Learning

LessonTestCase {
    id: testCase

    name: "LearningMenu"

    readonly property var entries: [
        { key: "binaryToDecimal", label: "Binary to Decimal", route: "learning_binary_to_decimal",
          screen: "LessonBinaryToDecimalPage" },
        { key: "binaryToText", label: "Binary to Text", route: "learning_binary_to_text",
          screen: "LessonBinaryToTextPage" },
        { key: "decimalToBinary", label: "Decimal to Binary", route: "learning_decimal_to_binary",
          screen: "LessonDecimalToBinaryPage" },
        { key: "textToBinary", label: "Text to Binary", route: "learning_text_to_binary",
          screen: "LessonTextToBinaryPage" },
    ]

    function test_headingAndEntriesInOrder() {
        const navigator = openApp(1280, 720)
        const menu = push(navigator, "learning")
        compare(menu.objectName, "LearningPage")
        verify(textItem(menu, "Learning"))
        let previousBottom = -1
        for (const entry of testCase.entries) {
            const button = findChild(menu, entry.key) as MenuEntry
            verify(button, entry.key)
            compare(button.text, entry.label)
            compare(button.route, entry.route)
            const top = button.mapToItem(menu, 0, 0).y
            verify(top > previousBottom, entry.key + " stands below the entry before it")
            previousBottom = top + button.height
        }
    }

    function test_entryOpensItsLesson_data() {
        return testCase.entries.map(entry => Object.assign({ tag: entry.key }, entry))
    }

    // Each entry opens its own lesson on top of the menu; the lesson's back arrow returns here.
    function test_entryOpensItsLesson(data) {
        verifyScreenBuilds(data.route)
        const navigator = openApp(1280, 720)
        const menu = push(navigator, "learning")
        mouseClick(findChild(menu, data.key))
        tryVerify(() => !navigator.busy && navigator.currentItem !== menu)
        compare(navigator.currentItem.objectName, data.screen)
        compare(navigator.currentItem.routeName, data.route)
        mouseClick(findChild(navigator.currentItem, "backArrow"))
        tryVerify(() => !navigator.busy && navigator.currentItem === menu, 1000)
        compare(navigator.depth, 2)
    }

    function test_backArrowReturnsAtOnce() {
        const navigator = openApp(1280, 720)
        const menu = push(navigator, "learning")
        mouseClick(findItem(menu, node => node instanceof BackArrow))
        // No delay: the pop starts with the click.
        verify(navigator.busy || navigator.depth === 1)
        tryVerify(() => !navigator.busy && navigator.depth === 1)
        compare(navigator.currentItem.objectName, "HomePage")
    }
}
