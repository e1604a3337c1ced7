// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin.Home
import Tavorin.Practice
import Tavorin.App

TestCase {
    id: testCase

    name: "PracticeMenu"
    when: windowShown

    Component {
        id: appComponent

        MainWindow {}
    }

    function openMenu() {
        const app = createTemporaryObject(appComponent, testCase, { width: 1280, height: 720 })
        const navigator = findChild(app.contentItem, "navigator")
        tryVerify(() => navigator.currentItem !== null && !navigator.busy)
        const menu = navigator.pushNamed("practice")
        tryVerify(() => !navigator.busy)
        return { navigator: navigator, menu: menu }
    }

    function test_entries() {
        const ctx = openMenu()
        compare(ctx.menu.objectName, "PracticePage")
        const entries = ["binaryToDecimal", "binaryToText", "decimalToBinary", "textToBinary"]
            .map(key => findChild(ctx.menu, key))
        compare(entries.map(entry => entry.text),
                ["Binary to Decimal", "Binary to Text", "Decimal to Binary", "Text to Binary"])
        compare(entries.map(entry => entry.route),
                ["practice_binary_to_decimal", "practice_binary_to_text", "practice_decimal_to_binary",
                 "practice_text_to_binary"])
        for (let i = 1; i < entries.length; ++i)
            verify(entries[i].mapToItem(ctx.menu, 0, 0).y > entries[i - 1].mapToItem(ctx.menu, 0, 0).y)
    }

    function test_entryOpensItsDrillAndTheArrowComesBack_data() {
        return [
            { tag: "binaryToDecimal", screen: "PracticeBinaryToDecimalPage" },
            { tag: "binaryToText", screen: "PracticeBinaryToTextPage" },
            { tag: "decimalToBinary", screen: "PracticeDecimalToBinaryPage" },
            { tag: "textToBinary", screen: "PracticeTextToBinaryPage" },
        ]
    }

    function test_entryOpensItsDrillAndTheArrowComesBack(data) {
        const ctx = openMenu()
        mouseClick(findChild(ctx.menu, data.tag))
        tryVerify(() => !ctx.navigator.busy && ctx.navigator.depth === 3)
        const drill = ctx.navigator.currentItem
        compare(drill.objectName, data.screen)
        compare(drill.routeName,
                "practice_" + data.tag.replace(/[A-Z]/g, letter => "_" + letter.toLowerCase()))
        mouseClick(drill, 34, 34)
        tryVerify(() => !ctx.navigator.busy && ctx.navigator.depth === 2, 1000)
        compare(ctx.navigator.currentItem, ctx.menu)
    }

    function test_menuArrowReturnsHome() {
        const ctx = openMenu()
        mouseClick(ctx.menu, 34, 34)
        tryVerify(() => !ctx.navigator.busy && ctx.navigator.depth === 1)
        compare(ctx.navigator.currentItem.objectName, "HomePage")
    }

    // Each visit starts afresh: a new screen with a new state and an empty answer.
    function test_reopeningGivesAFreshDrill() {
        const ctx = openMenu()
        const first = ctx.navigator.pushNamed("practice_decimal_to_binary")
        tryVerify(() => !ctx.navigator.busy)
        first.drill.appendDigit("1")
        const firstState = first.drill
        ctx.navigator.pop()
        tryVerify(() => !ctx.navigator.busy)
        const second = ctx.navigator.pushNamed("practice_decimal_to_binary")
        tryVerify(() => !ctx.navigator.busy)
        verify(second !== first)
        verify(second.drill !== firstState)
        compare(second.drill.answer, "")
    }
}
