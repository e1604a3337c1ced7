import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin

// The drills answered on the binary keypad.
DrillTestCase {
    id: testCase

    name: "KeypadDrills"

    function press(screen, digits) {
        for (const digit of digits)
            mouseClick(findChild(screen, "key" + digit))
    }

    function backspace(screen) {
        mouseClick(findChild(screen, "backspaceButton"))
    }

    function openD2B(number) {
        const screen = openDrill("practicedecimaltobinary")
        screen.exercise.currentNumber = number
        return screen
    }

    function test_keypad_data() {
        return [
            { tag: "landscape", width: 1280, height: 720 },
            { tag: "portrait", width: 480, height: 900 },
        ]
    }

    function test_keypad(data) {
        const screen = openDrill("practicedecimaltobinary", data.width, data.height)
        compare(screen.objectName, "PracticeDecimalToBinaryPage")
        for (const digit of ["0", "1"]) {
            const key = findChild(screen, "key" + digit)
            compare(key.height, 200)
            compare(key.width, 160)
            compare(key.text, digit)
            compare(key.labelSize, 64)
            compare(key.radius, 15)
        }
        const erase = findChild(screen, "backspaceButton")
        compare(erase.Accessible.name, "Backspace")
        compare(erase.radius, 15)
        compare(erase.contentItem.name, "backspace")
        verify(erase.mapToItem(screen, erase.width, 0).x >= screen.width - 20 - 0.5)
        const question = screen.exercise.currentNumber
        verify(question >= 0 && question <= 255)
        compare(findChild(screen, "questionText").text, question.toString())
    }

    function test_editing() {
        const screen = openD2B(5)
        const button = findChild(screen, "checkButton")
        backspace(screen)
        compare(screen.exercise.answer, "")
        verify(!button.enabled)
        press(screen, "1")
        verify(button.enabled)
        backspace(screen)
        verify(!button.enabled)
        press(screen, "101010101")
        compare(screen.exercise.answer, "10101010")
        compare(boxTexts(screen), "10101010")
        backspace(screen)
        compare(boxTexts(screen), "1010101")
    }

    function test_verdicts_data() {
        return [
            { tag: "5 as 101", number: 5, answer: "101", right: true },
            { tag: "5 as 00000101", number: 5, answer: "00000101", right: true },
            { tag: "5 as 1010", number: 5, answer: "1010", right: false },
            { tag: "0 as 0", number: 0, answer: "0", right: true },
            { tag: "0 as 00000000", number: 0, answer: "00000000", right: true },
            { tag: "255 as eight ones", number: 255, answer: "11111111", right: true },
            { tag: "255 as seven ones", number: 255, answer: "1111111", right: false },
        ]
    }

    function test_verdicts(data) {
        const screen = openD2B(data.number)
        compare(findChild(screen, "questionText").text, data.number.toString())
        press(screen, data.answer)
        check(screen)
        compare(screen.exercise.isCorrect, data.right)
        const expected = data.right ? Colors.green : Colors.red
        boxes(screen).forEach(box => compare(box.border.color, expected))
        compare(findChild(panel(screen), "answerBox").visible, !data.right)
    }

    function test_wrongAnswerExplainedWhileTheKeysStillWork() {
        const screen = openD2B(5)
        press(screen, "1010")
        check(screen)
        const shown = wrongPanelTexts(screen)
        compare(shown.answer, "101")
        compare(shown.explanation, "Start with 5 and subtract place values that fit:\n"
                                   + "4 fits into 5, 1 fits into 1.\nResult: 00000101")

        // What the panel leaves uncovered still works; the verdict waits for CONTINUE.
        backspace(screen)
        compare(boxTexts(screen), "101")
        compare(screen.exercise.isCorrect, false)
        boxes(screen).forEach(box => compare(box.border.color, Colors.red))

        pressContinue(screen)
        verify(!panel(screen).visible)
        compare(boxes(screen).length, 0)
        verify(!findChild(screen, "checkButton").enabled)
        compare(screen.exercise.isCorrect, undefined)
    }
}
