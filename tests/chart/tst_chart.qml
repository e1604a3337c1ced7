// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtTest
import "../support"
import Tavorin.Ui
import Tavorin.Chart
import Tavorin.App

ScreenTestCase {
    id: testCase

    name: "ReferenceChart"
    when: windowShown

    Component {
        id: appComponent

        MainWindow {}
    }

    function openApp() {
        const app = createTemporaryObject(appComponent, testCase, { width: 480, height: 900 })
        const navigator = findChild(app.contentItem, "navigator")
        tryVerify(() => navigator.currentItem !== null && !navigator.busy)
        return navigator
    }

    // Opens the chart the way a learner does, with the help button of the home screen.
    function openChart(navigator) {
        mouseClick(findChild(navigator.currentItem, "helpButton"))
        tryVerify(() => navigator.currentItem.objectName === "ChartPage" && !navigator.busy)
        const screen = navigator.currentItem
        waitForDrawn(screen)
        return {
            navigator: navigator,
            screen: screen,
            tabBar: findChild(screen, "chartTabBar"),
            tabView: findChild(screen, "chartTabView"),
        }
    }

    function findText(item, text) {
        const textItem = item as Text
        if (textItem && textItem.text === text)
            return textItem
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    // The table of a tab. Those of the tabs not on show are built once the chart has been drawn.
    function table(ctx, index) {
        tryVerify(() => (ctx.tabView.itemAt(index) as Loader).item !== null)
        return (ctx.tabView.itemAt(index) as Loader).item
    }

    function rowTexts(row) {
        return [findChild(row, "decText").text, findChild(row, "asciiText").text,
                findChild(row, "binaryText").text]
    }

    // The page shown is the tab selected, and the bar marks that tab alone.
    function verifySelected(ctx, selected) {
        tryCompare(ctx.tabBar, "currentIndex", selected)
        tryCompare(ctx.tabView, "currentIndex", selected)
        const page = ctx.tabView.itemAt(selected)
        tryVerify(() => Math.abs(ctx.tabView.contentItem.contentX - page.x) < 0.5)
        for (let i = 0; i < ctx.tabBar.count; ++i) {
            const tab = ctx.tabBar.itemAt(i)
            const label = findChild(tab, "tabLabel")
            const marked = i === selected
            compare(tab.checked, marked, tab.text)
            verify(Qt.colorEqual(tab.background.color, marked ? "white" : "transparent"), tab.text)
            verify(Qt.colorEqual(label.color, marked ? Colors.actionStrong : Colors.heading), tab.text)
            compare(label.font.weight, marked ? Font.Bold : Font.Medium, tab.text)
        }
    }

    function test_showsHeadingTabsAndColumns() {
        const ctx = openChart(openApp())
        compare(ctx.screen.routeName, "chart")
        verify(findText(ctx.screen, "Reference Chart"))
        verify(findText(ctx.screen, "Decimal  \u2022  ASCII  \u2022  Binary"))
        const labels = []
        for (let i = 0; i < ctx.tabBar.count; ++i)
            labels.push(ctx.tabBar.itemAt(i).text)
        compare(labels, ["A - Z", "a - z", "0 - 9", "Symbols"])
        for (const title of ["DEC", "ASCII", "BINARY"])
            verify(findText(table(ctx, 0), title), title)
        compare(ctx.tabBar.mapToItem(ctx.screen, 0, 0).x, 16)
        compare(ctx.tabBar.width, ctx.screen.width - 32)
        verifySelected(ctx, 0)
    }

    function test_firstTabRunsFromAToZ() {
        const ctx = openChart(openApp())
        const list = table(ctx, 0).list
        compare(list.count, 26)
        compare(rowTexts(list.itemAtIndex(0)), ["65", "A", "01000001"])
        list.positionViewAtEnd()
        tryVerify(() => list.itemAtIndex(25) !== null)
        compare(rowTexts(list.itemAtIndex(25)), ["90", "Z", "01011010"])
    }

    function test_zebraRowsStartWhite_data() {
        return [0, 1, 2, 3].map(tab => ({ tag: "tab " + tab, tab: tab }))
    }

    function test_zebraRowsStartWhite(data) {
        const ctx = openChart(openApp())
        const list = table(ctx, data.tab).list
        const colours = [0, 1, 2].map(i => list.itemAtIndex(i).color)
        verify(Qt.colorEqual(colours[0], "white"))
        verify(Qt.colorEqual(colours[1], Colors.sunken))
        verify(Qt.colorEqual(colours[2], "white"))
    }

    function test_tappingATabJumpsThere() {
        const ctx = openChart(openApp())
        mouseClick(ctx.tabBar.itemAt(3))
        verifySelected(ctx, 3)
        compare(rowTexts(table(ctx, 3).list.itemAtIndex(0)), ["32", "Space", "00100000"])
    }

    // A tab chosen at once, before the chart's first frame, shows its rows all the same.
    function test_tabChosenAtOnceShowsItsRows() {
        const navigator = openApp()
        navigator.pushNamed("chart")
        const screen = navigator.currentItem
        const ctx = {
            tabBar: findChild(screen, "chartTabBar"),
            tabView: findChild(screen, "chartTabView"),
        }
        compare((ctx.tabView.itemAt(3) as Loader).item, null)
        ctx.tabBar.setCurrentIndex(3)
        verifySelected(ctx, 3)
        compare(rowTexts(table(ctx, 3).list.itemAtIndex(0)), ["32", "Space", "00100000"])
    }

    function test_swiping_data() {
        return [
            { tag: "to the next tab", from: 0, dx: -300, to: 1 },
            { tag: "back to the previous tab", from: 2, dx: 300, to: 1 },
            { tag: "past the last tab", from: 3, dx: -300, to: 3 },
            { tag: "before the first tab", from: 0, dx: 300, to: 0 },
        ]
    }

    function test_swiping(data) {
        const ctx = openChart(openApp())
        if (data.from !== 0) {
            mouseClick(ctx.tabBar.itemAt(data.from))
            verifySelected(ctx, data.from)
        }
        const page = ctx.tabView.itemAt(data.from)
        mouseDrag(page, 240 - data.dx / 2, 200, data.dx, 0)
        verifySelected(ctx, data.to)
    }

    function test_reopeningStartsOnTheFirstTab() {
        const navigator = openApp()
        let ctx = openChart(navigator)
        mouseClick(ctx.tabBar.itemAt(3))
        verifySelected(ctx, 3)
        mouseClick(findChild(ctx.screen, "backArrow"))
        tryVerify(() => navigator.depth === 1 && !navigator.busy)
        ctx = openChart(navigator)
        verifySelected(ctx, 0)
    }
}
