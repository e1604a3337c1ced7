// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtTest
import "../support"
import Tavorin.Ui
import Tavorin.App

// What the drill tests share: the real window with a drill pushed on the practice menu, and the
// ways a learner answers.
ScreenTestCase {
    id: testCase

    when: windowShown

    property Component appComponent: Component {
        MainWindow {}
    }

    function openDrill(route, width, height) {
        const app = createTemporaryObject(appComponent, testCase,
                                          { width: width ?? 1280, height: height ?? 720 })
        // The answer field only gets the keyboard in the active window.
        app.requestActivate()
        tryVerify(() => app.active)
        const navigator = findChild(app.contentItem, "navigator")
        tryVerify(() => navigator.currentItem !== null && !navigator.busy)
        // The screens are put in place at once: the navigator's transitions are not what these
        // tests are about.
        for (const name of ["practice", route])
            navigator.push(navigator.routes.screenUrl(name), { routeName: name }, StackView.Immediate)
        tryVerify(() => !navigator.busy)
        const screen = navigator.currentItem
        waitForDrawn(screen)
        return screen
    }

    // Sets the drill's question: a number or a letter.
    function ask(screen, question) {
        if (typeof question === "number")
            screen.drill.currentNumber = question
        else
            screen.drill.currentLetter = question
    }

    // Opens the drill and sets its question.
    function openAsking(route, question, width, height) {
        const screen = openDrill(route, width, height)
        ask(screen, question)
        return screen
    }

    function boxes(screen) {
        const row = findChild(screen, "digitBoxes")
        const found = []
        for (let i = 0; i < row.children.length; ++i) {
            const box = findChild(row.children[i], "digitBox")
            if (box)
                found.push(box)
        }
        return found
    }

    function boxTexts(screen) {
        return boxes(screen).map(box => box.children[0].text).join("")
    }

    function panel(screen) {
        return findChild(screen, "feedbackPanel")
    }

    function check(screen) {
        const button = findChild(screen, "checkButton")
        verify(button.enabled, "Check is enabled")
        mouseClick(button)
        verify(panel(screen).visible)
    }

    // Enter where the answer is entered: nothing while there is no answer, then Check, then
    // Continue, which brings a new question with the focus where the answer goes.
    function verifyEnterChecksAndContinues(screen, stop, answer, key) {
        stop.forceActiveFocus(Qt.TabFocusReason)
        keyClick(key)
        verify(!screen.drill.showFeedback)
        screen.drill.answer = answer
        keyClick(key)
        verify(screen.drill.showFeedback)
        verify(panel(screen).visible)
        verify(stop.activeFocus)
        keyClick(key)
        verify(!screen.drill.showFeedback)
        compare(screen.drill.answer, "")
        verify(screen.answerFocus.activeFocus)
    }

    function pressContinue(screen) {
        mouseClick(findChild(panel(screen), "continueButton"))
    }

    // The texts a wrong answer's panel shows.
    function wrongPanelTexts(screen) {
        const shown = panel(screen)
        verify(findChild(shown, "answerBox").visible)
        return { answer: findChild(shown, "correctAnswerText").text,
                 explanation: findChild(shown, "explanationText").text }
    }

    // The pieces of the "Your answer" line, in order: the words before the answer, the answer's
    // plain and marked pieces, and the words after it.
    function answerRuns(screen) {
        const shown = panel(screen)
        const digits = findChild(shown, "yourAnswerDigits")
        const runs = [findChild(shown, "yourAnswerLead")]
        for (let i = 0; i < digits.children.length; ++i) {
            if (digits.children[i].objectName === "yourAnswerRun")
                runs.push(digits.children[i])
        }
        runs.push(findChild(shown, "yourAnswerTail"))
        return runs
    }

    // Red of the marks, or the dark grey to black of plain text, once anti-aliasing is allowed for.
    function isMarkRed(c) { return c.r > 0.55 && c.g < 0.35 && c.b < 0.35 }
    function isInk(c) { return c.r < 0.4 && Math.abs(c.r - c.g) < 0.1 && Math.abs(c.r - c.b) < 0.1 }

    // The "Your answer" line as drawn: each piece whose pixels are red is put in brackets, so
    // "Your answer: 5 = 0000[0]101" says the fifth digit is drawn in red and nothing else is.
    function drawnAnswerLine(screen) {
        const shown = panel(screen)
        const image = grabImage(shown)
        let drawn = ""
        for (const run of answerRuns(screen)) {
            const at = run.mapToItem(shown, 0, 0)
            let red = 0
            let ink = 0
            for (let x = Math.floor(at.x); x < at.x + run.width; ++x) {
                for (let y = Math.floor(at.y); y < at.y + run.height; ++y) {
                    const c = image.pixel(x, y)
                    red += isMarkRed(c) ? 1 : 0
                    ink += isInk(c) ? 1 : 0
                }
            }
            verify(run.text === "" || (red > 0) !== (ink > 0),
                   "\"" + run.text + "\" is drawn in one colour: red " + red + ", ink " + ink)
            drawn += red > 0 ? "[" + run.text + "]" : run.text
        }
        return drawn
    }

    // Checks what a wrong answer's panel says about the learner's answer, as drawn: the line after
    // the explanation with its marked digits in bold red, then the slip beside its lightbulb.
    function verifyReview(screen, line, slip) {
        const shown = panel(screen)
        const explanation = findChild(shown, "explanationText")
        const divider = findChild(shown, "yourAnswerDivider")
        const lineRow = findChild(shown, "yourAnswerLine")
        const slipRow = findChild(shown, "slipRow")
        verify(divider.visible && lineRow.visible)
        // Drawing it first lays the panel out.
        compare(drawnAnswerLine(screen), line)
        const bottomOf = item => item.mapToItem(shown, 0, item.height).y
        const topOf = item => item.mapToItem(shown, 0, 0).y
        compare(topOf(divider) - bottomOf(explanation), 8)
        compare(divider.height, 1)
        compare(divider.width, explanation.width)
        compare(topOf(lineRow) - bottomOf(divider), 4)
        // Said in one go, as the spoken forms make it (see tst_explanations).
        compare(lineRow.Accessible.name, screen.drill.spokenYourAnswerLine)
        compare(screen.drill.yourAnswerLine, line.replace(/[[\]]/g, ""))
        for (const run of answerRuns(screen)) {
            compare(run.font.pixelSize, 14)
            compare(run.font.bold, run.color === Colors.errorStrong)
        }

        compare(slipRow.visible, slip !== "")
        if (slip === "")
            return
        compare(topOf(slipRow) - bottomOf(lineRow), 6)
        const text = findChild(shown, "slipText")
        compare(text.text, slip)
        compare(text.Accessible.name, screen.drill.spokenSlip)
        compare(text.font.pixelSize, 14)
        verify(bottomOf(text) <= bottomOf(findChild(shown, "answerBox")) - 12)
        const icon = findChild(shown, "slipIcon")
        compare(icon.name, "lightbulb")
        compare(icon.size, 18)
        compare(icon.color, Colors.hint)
        // One symbol of the icon font, not the word spelled out.
        verify(icon.contentWidth <= 18, "lightbulb drawn " + icon.contentWidth + " wide")
    }

    // Whether the panel says anything about the learner's own answer.
    function reviewShown(screen) {
        const shown = panel(screen)
        return findChild(shown, "yourAnswerLine").visible || findChild(shown, "slipRow").visible
    }

    // The question card stays in sight above the panel.
    function verifyCardAbovePanel(screen) {
        // Drawing the screen lays the panel out first.
        grabImage(screen)
        const card = findChild(screen, "questionCard")
        const top = card.mapToItem(screen, 0, 0).y
        const bottom = card.mapToItem(screen, 0, card.height).y
        verify(top >= 0, "card top " + top)
        verify(bottom <= panel(screen).y,
               "card bottom " + bottom + ", panel top " + panel(screen).y)
    }

    // A wrong answer, entered by `enter`, gets its review; `edit` changes the answer after the
    // check, which leaves the review as it is; Continue clears it, and a right answer to the same
    // question gets none.
    function verifyReviewCycle(screen, data, enter, edit) {
        enter(data.answer)
        check(screen)
        verifyReview(screen, data.line, data.slip)
        edit()
        verifyReview(screen, data.line, data.slip)

        pressContinue(screen)
        verify(!panel(screen).visible)
        ask(screen, data.question)
        enter(data.right)
        check(screen)
        compare(findChild(panel(screen), "verdictText").text, "Correct!")
        verify(!reviewShown(screen))
    }
}
