// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin.Learning
import Tavorin.History
import Tavorin.Chart
import Tavorin.App

// Tavorin without a mouse: Tab moves between controls, Space and Enter press them, the arrow
// keys turn lesson pages and chart tabs, Escape closes a dialog, the answer of a drill goes on
// where it left off, and the cards that hold more than fits scroll from the keyboard.
TestCase {
    id: testCase

    name: "Keyboard"
    when: windowShown

    Component {
        id: appComponent

        MainWindow {}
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

    function typeText(text) {
        for (const ch of text)
            keyClick(ch)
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
        // A turn would start with the key press.
        verify(!lesson.turning)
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
        const chart = openedScreen(ctx, "ChartPage")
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

    // Enter on a focused tab selects it, as Space and a click do.
    function test_enterSelectsAFocusedChartTab() {
        const ctx = openApp()
        tabTo(ctx, item => item.objectName === "helpButton", "Help")
        keyClick(Qt.Key_Space)
        const chart = openedScreen(ctx, "ChartPage")
        const tabBar = findChild(chart, "chartTabBar")
        const symbols = tabTo(ctx, item => item.text === "Symbols", "the Symbols tab")
        compare(tabBar.currentIndex, 0)
        keyClick(Qt.Key_Return)
        tryCompare(tabBar, "currentIndex", 3)
        verify(symbols.checked)
    }

    // About Tavorin comes after History and the language button and before the chart's button;
    // in it the keys reach the licence, whose text scrolls from the keyboard; Escape closes each
    // dialog in turn and the keys come back where they were.
    function test_aboutTavorinFromTheKeyboard() {
        const ctx = openApp()
        tabTo(ctx, item => item.objectName === "historyButton", "History")
        keyClick(Qt.Key_Tab)
        compare(focused(ctx).objectName, "languageButton")
        keyClick(Qt.Key_Tab)
        const about = focused(ctx)
        compare(about.objectName, "aboutButton")
        verify(about.visualFocus)
        keyClick(Qt.Key_Tab)
        compare(focused(ctx).objectName, "helpButton")
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        keyClick(Qt.Key_Space)
        const dialog = findChild(ctx.navigator.currentItem, "aboutDialog")
        tryVerify(() => dialog.opened)
        compare(focused(ctx).objectName, "closeAboutButton")

        // Enter presses a dialog's buttons as Space does.
        tabTo(ctx, item => item.objectName === "licenceButton", "Read the licence")
        keyClick(Qt.Key_Return)
        const licence = findChild(dialog, "licenceDialog")
        tryVerify(() => licence.opened)
        // A read-only text whose caret the arrow keys move line by line; the view follows it.
        const reading = findChild(licence.contentItem, "licenceReading")
        const text = findChild(licence.contentItem, "licenceText")
        verify(text.activeFocus)
        compare(text.cursorPosition, 0)
        keyClick(Qt.Key_Down)
        compare(text.cursorPosition, text.text.indexOf("Version 3, 29 June 2007"))
        keyClick(Qt.Key_PageDown)
        verify(reading.contentY > 0, "Page Down scrolls")
        keyClick(Qt.Key_End, Qt.ControlModifier)
        verify(reading.atYEnd, "Ctrl+End reaches the end")
        // Tab goes round the dialog's own stops, and never to About beneath it.
        const inLicence = item => {
            for (let up = item; up; up = up.parent) {
                if (up === licence.contentItem.parent)
                    return true
            }
            return false
        }
        for (let i = 0; i < 4; ++i) {
            keyClick(i % 2 ? Qt.Key_Backtab : Qt.Key_Tab)
            verify(inLicence(focused(ctx)), "Tab " + (i + 1) + " left the licence: " + focused(ctx))
        }
        for (let i = 0; i < 3; ++i) {
            keyClick(Qt.Key_Tab)
            verify(inLicence(focused(ctx)), "Tab " + (i + 1) + " left the licence: " + focused(ctx))
        }
        keyClick(Qt.Key_Escape)
        tryVerify(() => !licence.visible)
        verify(dialog.opened)
        compare(focused(ctx).objectName, "licenceButton")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible)
        compare(focused(ctx), about)
    }

    function test_escapeClosesTheLockedSectionDialog() {
        const ctx = openApp()
        tabTo(ctx, item => item.objectName === "historyButton", "History")
        keyClick(Qt.Key_Space)
        const history = openedScreen(ctx, "HistoryPage")
        // The cards once the progress has been read: until then they wait, out of the Tab order.
        tryVerify(() => findChild(history, "sectionList").visible
                        && findChild(history, "sectionCard3") !== null)
        tabTo(ctx, item => String(item.Accessible.name).endsWith(", locked"), "a locked section")
        keyClick(Qt.Key_Space)
        const dialog = findChild(ctx.app.Overlay.overlay, "lockedMessage")
        tryVerify(() => dialog !== null && dialog.visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible)
        compare(ctx.navigator.currentItem, history)
    }

    // Each drill with a question, a wrong answer and the right one. The typed drills take the
    // answer in their field, the keypad drills on the screen itself.
    function test_feedbackKeepsItsVerdictAndTypingGoesOn_data() {
        return [
            { tag: "binary to decimal", route: "practice_binary_to_decimal", question: 5,
              wrong: "4", right: "5" },
            { tag: "binary to text", route: "practice_binary_to_text", question: "A",
              wrong: "B", right: "A" },
            { tag: "decimal to binary", route: "practice_decimal_to_binary", question: 5,
              wrong: "100", right: "101" },
            { tag: "text to binary", route: "practice_text_to_binary", question: "A",
              wrong: "0", right: "01000001" }
        ]
    }

    // The back arrow comes first in a drill's Tab order: Shift+Tab from where the answer goes
    // reaches it at once, and Tab from Continue goes round to it, with the panel up as without.
    function test_backArrowFirstInADrill(data) {
        const ctx = openApp()
        const drill = ctx.navigator.pushNamed(data.route)
        tryVerify(() => !ctx.navigator.busy)
        const answer = focused(ctx)
        verify(answer.objectName === "answerField" || answer.objectName === "key0", answer)
        const backward = []
        for (let i = 0; i < 4 && focused(ctx) !== drill.backArrow; ++i) {
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            backward.push(focused(ctx).objectName)
        }
        compare(focused(ctx), drill.backArrow, "Shift+Tab went " + backward)
        drill.drill.answer = data.wrong
        drill.drill.checkAnswer()
        const panelOrder = []
        for (let i = 0; i < 8 && focused(ctx).objectName !== "continueButton"; ++i) {
            keyClick(Qt.Key_Tab)
            panelOrder.push(focused(ctx).objectName)
        }
        compare(focused(ctx).objectName, "continueButton", "Tab went " + panelOrder)
        keyClick(Qt.Key_Tab)
        compare(focused(ctx), drill.backArrow)
    }

    function test_backArrowFirstInADrill_data() {
        return test_feedbackKeepsItsVerdictAndTypingGoesOn_data()
    }

    function test_feedbackKeepsItsVerdictAndTypingGoesOn(data) {
        const ctx = openApp()
        const drill = ctx.navigator.pushNamed(data.route)
        tryVerify(() => !ctx.navigator.busy)
        const state = drill.drill
        if (typeof data.question === "number")
            state.currentNumber = data.question
        else
            state.currentLetter = data.question

        typeText(data.wrong)
        compare(state.answer, data.wrong)
        tabTo(ctx, item => item.objectName === "checkButton", "Check")
        keyClick(Qt.Key_Space)
        compare(state.showFeedback, true)
        compare(state.isCorrect, false)
        // The focus goes on to Continue, which says the verdict.
        compare(focused(ctx).objectName, "continueButton")

        // The answer is put right after the verdict: it stays "Not quite!" until Continue,
        // whatever is pressed.
        tabTo(ctx, item => item.objectName === "answerField" || item.objectName === "key0",
              "the answer")
        for (let i = 0; i < data.wrong.length; ++i)
            keyClick(Qt.Key_Backspace)
        typeText(data.right)
        compare(state.answer, data.right)
        const reached = []
        for (let i = 0; i < 12; ++i) {
            keyClick(Qt.Key_Tab)
            const item = focused(ctx)
            verify(item.objectName !== "checkButton", "Tab reached the hidden Check")
            reached.push(item.objectName || String(item.Accessible.name))
            if (item.objectName === "continueButton" || item.Accessible.name === "Back")
                continue
            keyClick(Qt.Key_Space)
            // Enter where the answer is entered goes on to the next question, as Continue does.
            if (!["answerField", "key0", "key1", "backspaceButton"].includes(item.objectName))
                keyClick(Qt.Key_Return)
            compare(state.showFeedback, true)
            compare(state.isCorrect, false, "after pressing " + reached[reached.length - 1])
        }
        verify(reached.includes("continueButton"), "Tab reached Continue: " + reached)

        tabTo(ctx, item => item.objectName === "continueButton", "Continue")
        keyClick(Qt.Key_Return)
        compare(state.showFeedback, false)
        compare(state.answer, "")
        typeText(data.right[0])
        compare(state.answer, data.right[0])
    }

    // Each card reached by the keyboard, in a window where its content is taller than the card.
    function test_cardsScrollFromTheKeyboard_data() {
        return [
            { tag: "lesson page 4", width: 400, height: 680, open: ctx => {
                ctx.navigator.pushNamed("learning_binary_to_decimal")
                tryVerify(() => !ctx.navigator.busy)
                // A page turns on arrival, so each press waits for the page before.
                for (let i = 1; i <= 3; ++i) {
                    keyClick(Qt.Key_Right)
                    tryCompare(ctx.navigator.currentItem.lessonState, "currentPage", i)
                }
                return tabTo(ctx, item => item.objectName === "pageScroller", "the page card")
            } },
            { tag: "history reading", width: 400, height: 800, open: ctx => {
                const history = ctx.navigator.pushNamed("history")
                // The cards take the keys once the progress they show has been read.
                tryVerify(() => !findChild(history, "pageState").loading)
                tabTo(ctx, item => item.objectName === "sectionCard1", "section 1")
                keyClick(Qt.Key_Space)
                openedScreen(ctx, "HistoryDetailPage")
                // The card has the keys as soon as the section opens.
                compare(focused(ctx).objectName, "reading")
                return focused(ctx)
            } }
        ]
    }

    function test_cardsScrollFromTheKeyboard(data) {
        const ctx = openApp()
        ctx.app.width = data.width
        ctx.app.height = data.height
        const card = data.open(ctx)
        verify(card.contentHeight > card.height, "the content is taller than the card")
        const bar = card.ScrollBar.vertical
        tryVerify(() => bar.visible && bar.contentItem.opacity === 1, 1000,
                  "the scroll bar is shown")

        const top = card.contentY
        verify(card.atYBeginning)
        keyClick(Qt.Key_Down)
        verify(card.contentY > top, "Down scrolls")
        keyClick(Qt.Key_Up)
        compare(card.contentY, top)
        keyClick(Qt.Key_PageDown)
        verify(card.atYEnd || card.contentY - top > card.height / 2,
               "Page Down scrolls most of a card")
        keyClick(Qt.Key_PageUp)
        compare(card.contentY, top)
        keyClick(Qt.Key_End)
        verify(card.atYEnd, "End reaches the end")
        keyClick(Qt.Key_Home)
        verify(card.atYBeginning, "Home goes back to the top")
        verify(card.activeFocus)
    }

    // The language button's menu lists the system's language first, then each language in its
    // own name; a choice changes the home screen's words at once, and choosing the system's
    // language again brings English back.
    function test_languageFromTheHomeScreen() {
        const ctx = openApp()
        const learning = findChild(ctx.navigator.currentItem, "learningButton")
        compare(learning.text, "Learning")
        tabTo(ctx, item => item.objectName === "languageButton", "the language button")
        keyClick(Qt.Key_Space)
        const menu = findChild(ctx.navigator.currentItem, "languageMenu")
        tryVerify(() => menu.opened)
        const names = []
        for (let i = 0; i < menu.count; ++i)
            names.push(menu.itemAt(i).text)
        compare(names, ["System language", "English", "Deutsch", "Français", "Español",
                        "Português (Brasil)", "Italiano", "العربية"])
        // The chosen language has the focus as the menu opens.
        tryVerify(() => menu.itemAt(0).activeFocus)
        for (let i = 0; i < 8 && menu.currentIndex !== 2; ++i)
            keyClick(Qt.Key_Down)
        compare(menu.currentIndex, 2)
        keyClick(Qt.Key_Return)
        tryVerify(() => !menu.visible)
        compare(learning.text, "Lernen")
        compare(ctx.app.title, "Tavorin")

        keyClick(Qt.Key_Space)
        tryVerify(() => menu.opened)
        verify(menu.itemAt(2).checked)
        tryVerify(() => menu.itemAt(2).activeFocus)
        compare(menu.itemAt(0).text, "Systemsprache")
        for (let i = 0; i < 8 && menu.currentIndex !== 0; ++i)
            keyClick(Qt.Key_Up)
        compare(menu.currentIndex, 0)
        keyClick(Qt.Key_Return)
        tryVerify(() => !menu.visible)
        compare(learning.text, "Learning")
    }
}
