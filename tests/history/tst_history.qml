// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtTest
import TavorinTesting
import "../support"
import Tavorin.Home
import Tavorin.Learning
import Tavorin.History
import Tavorin.App

ScreenTestCase {
    id: testCase

    name: "HistoryScreens"
    when: windowShown

    readonly property var allLessons: ["binary_to_decimal", "binary_to_text", "decimal_to_binary",
                                       "text_to_binary"]
    readonly property string headToLearning:
        "Head to the Learning area and finish a lesson to earn your next unlock."

    Component {
        id: appComponent

        MainWindow {}
    }

    // The app as a new run finds it: the given lessons completed, the history list pushed.
    function openHistory(completed, width, height) {
        if (completed !== undefined)
            ProgressFixture.restartWith(completed)
        const app = createTemporaryObject(appComponent, testCase,
                                          { width: width || 1280, height: height || 720 })
        const navigator = findChild(app.contentItem, "navigator")
        tryVerify(() => navigator.currentItem !== null && !navigator.busy)
        const page = navigator.pushNamed("history")
        return { app: app, navigator: navigator, page: page,
                 line: findChild(page, "progressLine"),
                 indicator: findChild(page, "loadingIndicator"),
                 list: findChild(page, "sectionList"),
                 state: findChild(page, "pageState") }
    }

    function waitForList(ctx) {
        tryVerify(() => ctx.list.visible && !ctx.navigator.busy)
        waitForDrawn(ctx.page)
    }

    function card(ctx, number) {
        const found = findChild(ctx.list, "sectionCard" + number)
        verify(found, "card " + number)
        return found
    }

    function backArrow(screen) {
        const arrow = Array.from(screen.children).find(child => child.Accessible.name.startsWith("Back to "))
        verify(arrow, "back arrow")
        return arrow
    }

    function test_progressLineAndCards_data() {
        return [
            { tag: "no lessons", completed: [], unlocked: 2 },
            { tag: "one lesson", completed: ["binary_to_decimal"], unlocked: 3 },
            { tag: "three lessons", completed: allLessons.slice(0, 3), unlocked: 5 },
            { tag: "all four", completed: allLessons, unlocked: 5 },
        ]
    }

    function test_progressLineAndCards(data) {
        const ctx = openHistory(data.completed)
        waitForList(ctx)
        compare(ctx.line.text, data.unlocked + " of 5 sections unlocked")
        verify(!ctx.indicator.visible)
        const titles = ["Ancient Origins", "Leibniz & Modern Binary",
                        "Boolean Logic & Early Machines", "The Computer Revolution",
                        "Binary in the Modern World"]
        const icons = ["history_edu", "auto_stories", "memory", "computer", "public"]
        for (let number = 1; number <= 5; ++number) {
            const open = number <= data.unlocked
            const shown = card(ctx, number)
            compare(shown.unlocked, open, "card " + number)
            compare(findChild(shown, "sectionNumber").text, "Section " + number)
            compare(findChild(shown, "sectionTitle").text, open ? titles[number - 1] : "???")
            compare(findChild(shown, "badge").children[0].name, open ? icons[number - 1] : "lock")
            compare(findChild(shown, "trailingIcon").name, open ? "chevron_right" : "lock_outline")
        }
    }

    // Until the progress is read the line counts one section and only the indicator shows.
    function test_whileLoading() {
        ProgressFixture.restartWithHeldLoad()
        const ctx = openHistory()
        tryVerify(() => !ctx.navigator.busy)
        compare(ctx.line.text, "1 of 5 sections unlocked")
        verify(ctx.indicator.visible && ctx.indicator.running)
        verify(!ctx.list.visible)
        verify(ProgressFixture.releaseLoad(["text_to_binary"]))
        waitForList(ctx)
        compare(ctx.line.text, "3 of 5 sections unlocked")
        verify(!ctx.indicator.visible)
    }

    function test_unreadableProgressOpensTheFirstTwo() {
        ProgressFixture.restartWithUnreadableFile()
        const ctx = openHistory()
        waitForList(ctx)
        compare(ctx.line.text, "2 of 5 sections unlocked")
        verify(card(ctx, 2).unlocked)
        verify(!card(ctx, 3).unlocked)
    }

    // The file cannot be read, yet the lesson finished in this run counts for the rest of it.
    function test_unreadableProgressCountsThisRun() {
        ProgressFixture.restartWithUnreadableFile()
        ProgressFixture.completeInThisRun("binary_to_text")
        const ctx = openHistory()
        waitForList(ctx)
        compare(ctx.line.text, "3 of 5 sections unlocked")
        verify(card(ctx, 3).unlocked)
        verify(!card(ctx, 4).unlocked)
    }

    // The screen is gone before the progress arrives: the answer reaches no closed screen, and
    // the next visit shows the progress the load found.
    function test_answerAfterCloseIsDropped() {
        ProgressFixture.restartWithHeldLoad()
        const ctx = openHistory()
        tryVerify(() => !ctx.navigator.busy)
        verify(ctx.state.loading)
        const updates = createTemporaryObject(spyComponent, testCase,
                                              { target: ctx.state, signalName: "progressChanged" })
        ctx.navigator.pop(StackView.Immediate)
        tryVerify(() => findChild(ctx.app.contentItem, "HistoryPage") === null)
        verify(ProgressFixture.releaseLoad(["text_to_binary"]))
        // The store answers loads in turn: once the next visit has its answer, so has the first.
        const again = ctx.navigator.pushNamed("history")
        const list = findChild(again, "sectionList")
        tryVerify(() => list.visible && !ctx.navigator.busy)
        compare(findChild(again, "progressLine").text, "3 of 5 sections unlocked")
        compare(updates.count, 0)
        compare(ctx.navigator.depth, 2)
    }

    function test_lockedSectionDialog_data() {
        const plural = (n) => n === 1 ? "learning section" : "learning sections"
        const rows = []
        for (const setup of [{ completed: [], unlocked: 2 },
                             { completed: ["binary_to_text"], unlocked: 3 }]) {
            for (let number = setup.unlocked + 1; number <= 5; ++number) {
                const needed = number - setup.unlocked
                rows.push({ tag: setup.unlocked + " open, section " + number,
                            completed: setup.completed, number: number,
                            message: "Complete " + needed + " more " + plural(needed)
                                     + " to unlock this section!\n\n" + headToLearning })
            }
        }
        return rows
    }

    // "Got it" closes the dialog and leaves the list as it was; a locked card opens nothing.
    function test_lockedSectionDialog(data) {
        const ctx = openHistory(data.completed)
        waitForList(ctx)
        const lineBefore = ctx.line.text
        const dialog = findChild(ctx.page, "lockedDialog")
        mouseClick(card(ctx, data.number))
        tryVerify(() => dialog.opened)
        compare(findChild(dialog.header, "dialogTitle").text, "Section Locked")
        compare(dialog.contentItem.text, data.message)
        compare(findChild(dialog.footer, "gotItButton").text, "Got it")
        compare(findChild(dialog.footer, "goToLearningButton").text, "Go to Learning")

        mouseClick(findChild(dialog.footer, "gotItButton"))
        tryVerify(() => !dialog.visible)
        compare(ctx.navigator.depth, 2)
        compare(ctx.navigator.currentItem, ctx.page)
        compare(ctx.line.text, lineBefore)
    }

    function test_tapOutsideClosesTheDialog() {
        const ctx = openHistory([])
        waitForList(ctx)
        const dialog = findChild(ctx.page, "lockedDialog")
        mouseClick(card(ctx, 4))
        tryVerify(() => dialog.opened)
        mouseClick(ctx.app.contentItem, 5, ctx.app.height - 5)
        tryVerify(() => !dialog.visible)
        compare(ctx.navigator.currentItem, ctx.page)
        compare(ctx.line.text, "2 of 5 sections unlocked")
    }

    // The learning menu opens right above home; the history list is gone from the stack.
    function test_goToLearning() {
        const ctx = openHistory([])
        waitForList(ctx)
        const dialog = findChild(ctx.page, "lockedDialog")
        mouseClick(card(ctx, 3))
        tryVerify(() => dialog.opened)
        const learning = Qt.createComponent(RouteTable.screenUrl("learning"))
        const learningExists = learning.status !== Component.Error
        if (!learningExists) {
            ignoreWarning(/LearningPage\.qml:-1 No such file or directory/)
            ignoreWarning("QQmlComponent: Component is not ready")
        }
        mouseClick(findChild(dialog.footer, "goToLearningButton"))
        tryVerify(() => !dialog.visible && !ctx.navigator.busy)
        compare(ctx.navigator.get(0).objectName, "HomePage")
        compare(ctx.navigator.find(item => item.objectName === "HistoryPage"), null)
        if (learningExists) {
            compare(ctx.navigator.depth, 2)
            compare(ctx.navigator.currentItem.objectName, "LearningPage")
        }
    }

    function test_openSectionAndReturn_data() {
        return [
            { tag: "first", completed: [], number: 1, title: "Ancient Origins",
              start: "Long before computers" },
            { tag: "second", completed: [], number: 2, title: "Leibniz & Modern Binary",
              start: "The binary number system" },
            { tag: "fifth", completed: allLessons.slice(1), number: 5,
              title: "Binary in the Modern World", start: "Today binary is everywhere." },
        ]
    }

    // Going back shows the same list, without reading the progress again.
    function test_openSectionAndReturn(data) {
        const ctx = openHistory(data.completed)
        waitForList(ctx)
        const lineBefore = ctx.line.text
        const updates = createTemporaryObject(spyComponent, testCase,
                                              { target: ctx.state, signalName: "progressChanged" })
        mouseClick(card(ctx, data.number))
        tryVerify(() => ctx.navigator.currentItem.objectName === "HistoryDetailPage"
                        && !ctx.navigator.busy)
        const detail = ctx.navigator.currentItem
        compare(detail.routeName, "")
        compare(findChild(detail, "positionLine").text, "Section " + data.number + " of 5")
        compare(findChild(detail, "title").text, data.title)
        verify(findChild(detail, "body").text.startsWith(data.start))

        mouseClick(backArrow(detail))
        tryVerify(() => ctx.navigator.currentItem === ctx.page && !ctx.navigator.busy)
        compare(ctx.line.text, lineBefore)
        compare(updates.count, 0)
        verify(!ctx.indicator.visible)
    }

    // A body longer than the window scrolls inside the card; the card, the backdrop and the
    // back arrow stay put. Scrolled, the text runs up to the card's top and bottom edges and
    // never draws outside its 24-wide side margins, where the rounded corners lie.
    function test_readingScrollsInsideTheCard() {
        const ctx = openHistory(allLessons, 400, 680)
        waitForList(ctx)
        mouseClick(card(ctx, 2))
        tryVerify(() => ctx.navigator.currentItem.objectName === "HistoryDetailPage"
                        && !ctx.navigator.busy)
        const detail = ctx.navigator.currentItem
        const cardItem = findChild(detail, "readingCard")
        const reading = findChild(detail, "reading")
        verify(reading.contentHeight > reading.height)
        // Whether the body's grey 800 type shows in a part of the card.
        const inkIn = (image, left, top, right, bottom) => {
            for (let y = top; y < bottom; ++y) {
                for (let x = left; x < right; ++x) {
                    const c = image.pixel(x, y)
                    if (c.r < 0.7 && Math.abs(c.r - c.g) < 0.04 && Math.abs(c.g - c.b) < 0.04)
                        return true
                }
            }
            return false
        }
        const inkAtTheEdges = (top, bottom) => {
            waitForDrawn(detail)
            const image = drawnImage(cardItem)
            const w = image.width
            const h = image.height
            // The scroll bar runs down the text's right-hand 16 px; only text counts here.
            compare(inkIn(image, 24, 0, w - 40, 16), top, "text under the top edge")
            compare(inkIn(image, 24, h - 16, w - 40, h), bottom, "text over the bottom edge")
            verify(!inkIn(image, 0, 0, 24, h), "nothing in the left margin")
            verify(!inkIn(image, w - 24, 0, w, h), "nothing in the right margin")
        }
        inkAtTheEdges(false, true)

        const cardPlace = cardItem.mapToItem(detail, 0, 0)
        mouseDrag(reading, reading.width / 2, reading.height - 20, 0, -300)
        tryVerify(() => reading.contentY > 300 && !reading.moving)
        compare(cardItem.mapToItem(detail, 0, 0), cardPlace)
        compare(detail.y, 0)
        inkAtTheEdges(true, reading.contentY < reading.contentHeight - reading.height - 50)
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }
}
