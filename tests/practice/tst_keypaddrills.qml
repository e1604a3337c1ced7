// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin.Ui
import Tavorin.Practice

// The drills answered on the binary keypad: decimal to binary and text to binary.
DrillTestCase {
    id: testCase

    name: "KeypadDrills"

    readonly property string d2b: "practice_decimal_to_binary"
    readonly property string t2b: "practice_text_to_binary"

    function press(screen, digits) {
        for (const digit of digits)
            mouseClick(findChild(screen, "key" + digit))
    }

    function backspace(screen) {
        mouseClick(findChild(screen, "backspaceButton"))
    }

    function test_keypad_data() {
        return [
            { tag: "decimal to binary, landscape", route: d2b, width: 1280, height: 720,
              screen: "PracticeDecimalToBinaryPage", question: e => e.currentNumber.toString() },
            { tag: "text to binary, portrait", route: t2b, width: 480, height: 900,
              screen: "PracticeTextToBinaryPage", question: e => e.currentLetter },
        ]
    }

    function test_keypad(data) {
        const screen = openDrill(data.route, data.width, data.height)
        compare(screen.objectName, data.screen)
        compare(findChild(screen, "questionText").text, data.question(screen.drill))
        for (const digit of ["0", "1"]) {
            const key = findChild(screen, "key" + digit)
            compare(key.height, 120)
            compare(key.width, 96)
            compare(key.text, digit)
            compare(key.labelSize, 64)
            compare(key.radius, 8)
        }
        const erase = findChild(screen, "backspaceButton")
        compare(erase.Accessible.name, "Backspace")
        compare(erase.radius, 8)
        compare(erase.contentItem.name, "backspace")
        // Over the "1": its right edge on the key's.
        const one = findChild(screen, "key1")
        compare(erase.mapToItem(screen, erase.width, 0).x, one.mapToItem(screen, one.width, 0).x)
    }

    function test_editing() {
        const screen = openAsking(t2b, "A")
        const button = findChild(screen, "checkButton")
        backspace(screen)
        compare(screen.drill.answer, "")
        verify(!button.enabled)
        press(screen, "1")
        verify(button.enabled)
        backspace(screen)
        verify(!button.enabled)
        press(screen, "101010101")
        compare(screen.drill.answer, "10101010")
        compare(boxTexts(screen), "10101010")
        backspace(screen)
        compare(boxTexts(screen), "1010101")
    }

    function test_enterChecksAndContinues_data() {
        return [
            { tag: "0 key, Return", route: d2b, question: 5, stop: "key0", key: Qt.Key_Return },
            { tag: "1 key, keypad Enter", route: d2b, question: 5, stop: "key1", key: Qt.Key_Enter },
            { tag: "backspace, Return", route: t2b, question: "A", stop: "backspaceButton",
              key: Qt.Key_Return },
        ]
    }

    function test_enterChecksAndContinues(data) {
        const screen = openAsking(data.route, data.question)
        verifyEnterChecksAndContinues(screen, findChild(screen, data.stop), "101", data.key)
    }

    // Elsewhere Enter presses the focused button, as Space does.
    function test_enterOnOtherButtons() {
        const screen = openAsking(d2b, 5)
        screen.drill.answer = "101"
        const navigator = screen.navigator
        screen.backArrow.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        verify(!screen.drill.showFeedback)
        tryVerify(() => navigator.currentItem.objectName === "PracticePage" && !navigator.busy)
    }

    function test_verdicts_data() {
        return [
            { tag: "5 as 101", route: d2b, question: 5, answer: "101", right: true },
            { tag: "5 as 00000101", route: d2b, question: 5, answer: "00000101", right: true },
            { tag: "5 as 1010", route: d2b, question: 5, answer: "1010", right: false },
            { tag: "0 as 0", route: d2b, question: 0, answer: "0", right: true },
            { tag: "0 as 00000000", route: d2b, question: 0, answer: "00000000", right: true },
            { tag: "255 as eight ones", route: d2b, question: 255, answer: "11111111", right: true },
            { tag: "255 as seven ones", route: d2b, question: 255, answer: "1111111", right: false },
            { tag: "A", route: t2b, question: "A", answer: "01000001", right: true },
            { tag: "A without its leading zero", route: t2b, question: "A", answer: "1000001",
              right: false },
            { tag: "a", route: t2b, question: "a", answer: "01100001", right: true },
            { tag: "a as the code of A", route: t2b, question: "a", answer: "01000001",
              right: false },
        ]
    }

    function test_verdicts(data) {
        const screen = openAsking(data.route, data.question)
        compare(findChild(screen, "questionText").text, data.question.toString())
        press(screen, data.answer)
        check(screen)
        compare(screen.drill.isCorrect, data.right)
        const expected = data.right ? Colors.correct : Colors.error
        boxes(screen).forEach(box => compare(box.border.color, expected))
        compare(findChild(panel(screen), "answerBox").visible, !data.right)
    }

    function test_wrongAnswerExplainedWhileTheKeysStillWork_data() {
        return [
            { tag: "decimal to binary", route: d2b, question: 5, answer: "1010", shown: "101",
              explanation: "Start with 5 and subtract place values that fit:\n"
                           + "4 fits into 5, 1 fits into 1.\nResult: 00000101" },
            { tag: "text to binary", route: t2b, question: "a", answer: "1100001",
              shown: "01100001",
              explanation: "\"a\" is lowercase → prefix 011.\nIt is the 1st letter → 00001 in "
                           + "binary.\nCombined: 01100001" },
        ]
    }

    function test_wrongAnswerExplainedWhileTheKeysStillWork(data) {
        const screen = openAsking(data.route, data.question)
        press(screen, data.answer)
        check(screen)
        const shown = wrongPanelTexts(screen)
        compare(shown.answer, data.shown)
        compare(shown.explanation, data.explanation)

        // What the panel leaves uncovered still works; the verdict waits for Continue.
        backspace(screen)
        compare(boxTexts(screen), data.answer.slice(0, -1))
        compare(screen.drill.isCorrect, false)
        boxes(screen).forEach(box => compare(box.border.color, Colors.error))

        pressContinue(screen)
        verify(!panel(screen).visible)
        compare(boxes(screen).length, 0)
        verify(!findChild(screen, "checkButton").enabled)
        compare(screen.drill.isCorrect, undefined)
    }

    function test_reviewOfTheLearnersAnswer_data() {
        return [
            { tag: "decimal to binary, one place off", route: d2b, question: 13, answer: "1001",
              right: "1101", line: "Your answer: 1[0]01 = 9", slip: "The 4 place should be 1." },
            { tag: "decimal to binary, reversed", route: d2b, question: 13, answer: "1011",
              right: "1101", line: "Your answer: 1[01]1 = 11",
              slip: "Your digits are in reverse order: the biggest place value comes first." },
            { tag: "decimal to binary, no slip", route: d2b, question: 13, answer: "0",
              right: "1101", line: "Your answer: [0] = 0", slip: "" },
            { tag: "text to binary, one place off", route: t2b, question: "J", answer: "01001011",
              right: "01001010", line: "Your answer: 0100101[1] = \"K\"",
              slip: "The 1 place should be 0." },
            { tag: "text to binary, leading zero left out", route: t2b, question: "A",
              answer: "1000001", right: "01000001", line: "Your answer: 1000001 = \"A\"",
              slip: "A letter's code has 8 digits: keep the leading 0." },
        ]
    }

    function test_reviewOfTheLearnersAnswer(data) {
        const screen = openAsking(data.route, data.question)
        verifyReviewCycle(screen, data, digits => press(screen, digits), () => {
            backspace(screen)
            press(screen, "1")
        })
    }

    function test_cardAbovePanel_data() {
        return [
            { tag: "decimal to binary", route: d2b, question: 13, answer: "1011" },
            { tag: "text to binary", route: t2b, question: "a", answer: "01000001" },
        ]
    }

    function test_cardAbovePanel(data) {
        const screen = openAsking(data.route, data.question, 400, 680)
        press(screen, data.answer)
        check(screen)
        verify(findChild(panel(screen), "slipRow").visible)
        verifyCardAbovePanel(screen)
    }
}
