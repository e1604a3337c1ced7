// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin.Ui
import Tavorin.Practice

// The drills answered by typing into the answer field: binary to decimal and binary to text.
DrillTestCase {
    id: testCase

    name: "TypedDrills"

    readonly property string b2d: "practice_binary_to_decimal"
    readonly property string b2t: "practice_binary_to_text"

    // Puts text on the clipboard by copying it from a field of its own.
    TextInput {
        id: clipboardSource
    }

    function field(screen) {
        return findChild(screen, "answerField")
    }

    function type(text) {
        for (const c of text)
            keyClick(c)
    }

    function paste(text) {
        clipboardSource.text = text
        clipboardSource.selectAll()
        clipboardSource.copy()
        keySequence(StandardKey.Paste)
    }

    function openReady(route, question) {
        const screen = openAsking(route, question)
        tryVerify(() => field(screen).activeFocus)
        return screen
    }

    function hintTexts(screen) {
        const hint = findChild(findChild(screen, "questionCard"), "placeValueHint")
        const shown = []
        for (let i = 0; i < hint.children.length; ++i) {
            if (hint.children[i].text !== undefined)
                shown.push(hint.children[i].text)
        }
        return shown
    }

    // The centres of the runs of columns in an image that hold a pixel of a kind; runs closer
    // than `gap` columns are one.
    function inkCentres(image, isInk, gap) {
        const runs = []
        for (let x = 0; x < image.width; ++x) {
            let inked = false
            for (let y = 0; y < image.height && !inked; ++y)
                inked = isInk(image.pixel(x, y))
            if (!inked)
                continue
            const last = runs[runs.length - 1]
            if (last && x - last.end <= gap)
                last.end = x + 1
            else
                runs.push({ start: x, end: x + 1 })
        }
        return runs.map(run => (run.start + run.end) / 2)
    }

    // Each place value stands under the middle of its digit as drawn on the card.
    function test_hintUnderItsDigits_data() {
        return [
            { tag: "0", question: 0 }, { tag: "1", question: 1 },
            { tag: "101", question: 5 }, { tag: "11111111", question: 255 },
        ]
    }

    function test_hintUnderItsDigits(data) {
        const screen = openAsking(b2d, data.question)
        const card = findChild(screen, "questionCard")
        mouseClick(card)
        tryCompare(findChild(card, "placeValueHint"), "opacity", 1, 1000)
        waitForDrawn(card)
        const image = drawnImage(card)
        const black = c => c.r < 0.5 && Math.abs(c.r - c.b) < 0.1 && Math.abs(c.r - c.g) < 0.1
        const orange = c => c.r > 0.6 && c.g < 0.5 && c.b < 0.3
        const digits = inkCentres(image, black, 0)
        const values = inkCentres(image, orange, 4)
        const question = screen.drill.question
        compare(digits.length, question.length)
        compare(values.length, question.length)
        for (let i = 0; i < digits.length; ++i)
            verify(Math.abs(values[i] - digits[i]) <= 2,
                   "digit " + (i + 1) + ": value at " + values[i] + ", digit at " + digits[i])
    }

    function test_opensReadyToType_data() {
        return [
            { tag: "binary to decimal", route: b2d, screen: "PracticeBinaryToDecimalPage",
              hint: "Answer in Decimal", width: 200, keyboard: Qt.ImhDigitsOnly,
              question: drill => drill.currentNumber.toString(2) },
            { tag: "binary to text", route: b2t, screen: "PracticeBinaryToTextPage",
              hint: "Answer with a letter", width: 210, keyboard: Qt.ImhNone,
              question: drill => drill.currentLetter.charCodeAt(0).toString(2)
                                                                  .padStart(8, "0") },
        ]
    }

    function test_opensReadyToType(data) {
        const screen = openDrill(data.route)
        const answer = field(screen)
        compare(screen.objectName, data.screen)
        tryVerify(() => answer.activeFocus)
        compare(answer.placeholderText, data.hint)
        compare(answer.width, data.width)
        compare(answer.font.pixelSize, 20)
        compare(answer.font.weight, Font.DemiBold)
        compare(answer.inputMethodHints, data.keyboard)
        compare(answer.background.visible, true)
        // Focused and empty, the field shows its hint.
        let hintShown = false
        for (let i = 0; i < answer.children.length; ++i)
            hintShown = hintShown || (answer.children[i].text === data.hint && answer.children[i].visible)
        verify(hintShown)
        verify(!findChild(screen, "checkButton").enabled)
        verify(!panel(screen).visible)
        compare(findChild(screen, "questionText").text, data.question(screen.drill))
    }

    function test_filter_data() {
        return [
            { tag: "digits typed among others", route: b2d, how: "type", input: "1a2 3",
              kept: "123" },
            { tag: "digits pasted among others", route: b2d, how: "paste", input: "1a2 3",
              kept: "123" },
            { tag: "twelve digits pasted", route: b2d, how: "paste", input: "123456789012",
              kept: "12345678" },
            { tag: "ninth digit typed", route: b2d, how: "type", input: "123456789",
              kept: "12345678" },
            // Key presses are ASCII here; accented letters arrive by the clipboard.
            { tag: "letters typed among others", route: b2t, how: "type", input: "1 b!C-",
              kept: "bC" },
            { tag: "letters pasted among others", route: b2t, how: "paste", input: "é1 b!C",
              kept: "bC" },
            { tag: "ninth letter typed", route: b2t, how: "type", input: "abcdEFGHi",
              kept: "abcdEFGH" },
        ]
    }

    function test_filter(data) {
        const screen = openReady(data.route, data.route === b2d ? 5 : "A")
        if (data.how === "type")
            type(data.input)
        else
            paste(data.input)
        compare(field(screen).text, data.kept)
        compare(screen.drill.answer, data.kept)
        compare(boxTexts(screen), data.kept)
        compare(field(screen).background.visible, false)
        verify(field(screen).activeFocus)
    }

    function test_checkFollowsTheAnswer() {
        const screen = openReady(b2d, 5)
        const button = findChild(screen, "checkButton")
        verify(!button.enabled)
        type("4")
        verify(button.enabled)
        keyClick(Qt.Key_Backspace)
        verify(!button.enabled)
        compare(field(screen).background.visible, true)
    }

    function test_enterChecksAndContinues_data() {
        return [
            { tag: "binary to decimal, Return", route: b2d, question: 5, answer: "5", key: Qt.Key_Return },
            { tag: "binary to text, keypad Enter", route: b2t, question: "A", answer: "b", key: Qt.Key_Enter },
        ]
    }

    function test_enterChecksAndContinues(data) {
        const screen = openReady(data.route, data.question)
        verifyEnterChecksAndContinues(screen, field(screen), data.answer, data.key)
    }

    function test_verdicts_data() {
        return [
            { tag: "0 as 0", route: b2d, question: 0, answer: "0", right: true },
            { tag: "0 as 000", route: b2d, question: 0, answer: "000", right: true },
            { tag: "7 as 007", route: b2d, question: 7, answer: "007", right: true },
            { tag: "200", route: b2d, question: 200, answer: "200", right: true },
            { tag: "5 as 4", route: b2d, question: 5, answer: "4", right: false },
            { tag: "A", route: b2t, question: "A", answer: "A", right: true },
            { tag: "A as a", route: b2t, question: "A", answer: "a", right: false },
            { tag: "A as AA", route: b2t, question: "A", answer: "AA", right: false },
            { tag: "q", route: b2t, question: "q", answer: "q", right: true },
        ]
    }

    function test_verdicts(data) {
        const screen = openReady(data.route, data.question)
        type(data.answer)
        boxes(screen).forEach(box => compare(box.border.color, Colors.outline))
        check(screen)
        compare(screen.drill.isCorrect, data.right)
        const expected = data.right ? Colors.correct : Colors.error
        boxes(screen).forEach(box => compare(box.border.color, expected))
        compare(findChild(panel(screen), "verdictText").text, data.right ? "Correct!" : "Not quite!")
        compare(findChild(panel(screen), "answerBox").visible, !data.right)
        verify(field(screen).activeFocus)
    }

    function test_wrongAnswerExplained_data() {
        return [
            { tag: "binary to decimal", route: b2d, question: 5, answer: "4", shown: "5",
              explanation: "The binary was 00000101.\nThe ON place values are: 4, 1.\n4 + 1 = 5" },
            { tag: "binary to text", route: b2t, question: "A", answer: "a", shown: "\"A\"",
              explanation: "The binary was 01000001.\nPrefix 010 = uppercase.\n"
                           + "Last 5 digits = 1 = 1st letter of the alphabet = \"A\"" },
        ]
    }

    function test_wrongAnswerExplained(data) {
        const screen = openReady(data.route, data.question)
        type(data.answer)
        check(screen)
        const shown = wrongPanelTexts(screen)
        compare(shown.answer, data.shown)
        compare(shown.explanation, data.explanation)

        // The answer can still be edited; the verdict stays until Continue.
        keyClick(Qt.Key_Backspace)
        compare(boxTexts(screen), "")
        compare(screen.drill.isCorrect, false)
        verify(panel(screen).visible)
    }

    function test_reviewOfTheLearnersAnswer_data() {
        return [
            { tag: "binary to decimal, a place left out", route: b2d, question: 13, answer: "5",
              right: "13", line: "Your answer: 5 = 0000[0]101", slip: "You left out the 8." },
            { tag: "binary to decimal, no slip", route: b2d, question: 13, answer: "100",
              right: "13", line: "Your answer: 100 = 0[11]0[0]10[0]", slip: "" },
            { tag: "binary to decimal, too big", route: b2d, question: 13, answer: "300",
              right: "13", line: "Your answer: 300", slip: "8 binary digits can hold at most 255." },
            { tag: "binary to text, one position off", route: b2t, question: "J", answer: "K",
              right: "J", line: "Your answer: \"K\" = 0100101[1]",
              slip: "Positions count from 1: 01010 is 10, the 10th letter." },
            { tag: "binary to text, wrong case", route: b2t, question: "h", answer: "H",
              right: "h", line: "Your answer: \"H\" = 01[0]01000",
              slip: "Right letter, wrong case: prefix 011 means lowercase." },
            { tag: "binary to text, two letters", route: b2t, question: "J", answer: "JJ",
              right: "J", line: "Your answer: \"JJ\"", slip: "Answer with a single letter." },
            { tag: "binary to text, no slip", route: b2t, question: "J", answer: "q",
              right: "J", line: "Your answer: \"q\" = 01[110]0[01]", slip: "" },
        ]
    }

    function test_reviewOfTheLearnersAnswer(data) {
        const screen = openReady(data.route, data.question)
        verifyReviewCycle(screen, data, type, () => keyClick(Qt.Key_Backspace))
    }

    function test_cardAbovePanel_data() {
        return [
            { tag: "binary to decimal", route: b2d, question: 5, answer: "101" },
            { tag: "binary to decimal with the hint", route: b2d, question: 5, answer: "101",
              hint: true },
            { tag: "binary to text", route: b2t, question: "h", answer: "H" },
        ]
    }

    function test_cardAbovePanel(data) {
        const screen = openAsking(data.route, data.question, 400, 680)
        tryVerify(() => field(screen).activeFocus)
        screen.drill.showPlaceValues = data.hint ?? false
        type(data.answer)
        check(screen)
        verify(findChild(panel(screen), "slipRow").visible)
        tryVerify(() => findChild(screen, "questionCard").height === (data.hint ? 88 : 64))
        verifyCardAbovePanel(screen)
    }

    function test_placeValueHint_data() {
        return [
            { tag: "binary to decimal", route: b2d, question: 5, card: "101",
              values: ["4", "2", "1"], wrong: "3" },
            { tag: "binary to text", route: b2t, question: "a", card: "01100001",
              values: ["128", "64", "32", "16", "8", "4", "2", "1"], wrong: "b" },
        ]
    }

    function test_placeValueHint(data) {
        const screen = openReady(data.route, data.question)
        const card = findChild(screen, "questionCard")
        const hint = findChild(card, "placeValueHint")
        compare(findChild(card, "questionText").text, data.card)
        compare(hint.opacity, 0)
        compare(hint.height, 0)
        compare(card.height, 64)

        mouseClick(card)
        tryCompare(card, "height", 88)
        tryCompare(hint, "opacity", 1, 1000)
        compare(hint.height, 40)
        compare(hintTexts(screen), data.values)

        // The hint stays through Continue, which clears everything else.
        tryVerify(() => field(screen).activeFocus)
        type(data.wrong)
        check(screen)
        pressContinue(screen)
        verify(!panel(screen).visible)
        compare(screen.drill.isCorrect, undefined)
        compare(field(screen).text, "")
        compare(field(screen).background.visible, true)
        compare(boxes(screen).length, 0)
        verify(!findChild(screen, "checkButton").enabled)
        verify(screen.drill.showPlaceValues)
        compare(hint.opacity, 1)
        compare(hintTexts(screen).length, screen.drill.question.length)

        mouseClick(card)
        tryCompare(hint, "height", 0, 1000)
        compare(hint.opacity, 0)
    }

    // The hint fades and grows over a fifth of a second; the letter drill's card grows with it,
    // the number drill's at once.
    function test_hintAnimation_data() {
        return [
            { tag: "binary to decimal", route: b2d, question: 255, cardAnimates: false },
            { tag: "binary to text", route: b2t, question: "Z", cardAnimates: true },
        ]
    }

    function test_hintAnimation(data) {
        const screen = openAsking(data.route, data.question)
        const card = findChild(screen, "questionCard")
        const hint = findChild(card, "placeValueHint")
        // Seen half way: at the first frame of the fade past two fifths, whenever that comes.
        let halfWay = null
        const note = () => {
            if (!halfWay && hint.opacity >= 0.4)
                halfWay = { opacity: hint.opacity, height: hint.height, card: card.implicitHeight }
        }
        const window = screen.Window.window
        window.frameSwapped.connect(note)
        atRealSpeed(() => {
            screen.drill.showPlaceValues = true
            tryVerify(() => halfWay !== null, 1000)
        })
        window.frameSwapped.disconnect(note)
        verify(halfWay.opacity > 0.2 && halfWay.opacity < 0.8, "half way: " + halfWay.opacity)
        verify(halfWay.height > 8 && halfWay.height < 32, "half way: " + halfWay.height)
        if (data.cardAnimates)
            verify(halfWay.card > 64 && halfWay.card < 88, halfWay.card)
        else
            compare(halfWay.card, 88)
        tryCompare(hint, "opacity", 1, 300)
        tryCompare(card, "implicitHeight", 88, 300)
    }
}
