import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin

// The drills answered by typing into the answer field.
DrillTestCase {
    id: testCase

    name: "TypedDrills"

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

    function openB2D(number) {
        const screen = openDrill("practicebinarytodecimal")
        screen.exercise.currentNumber = number
        return screen
    }

    function test_opensReadyToType() {
        const screen = openDrill("practicebinarytodecimal")
        const answer = field(screen)
        compare(screen.objectName, "PracticeBinaryToDecimalPage")
        tryVerify(() => answer.activeFocus)
        compare(answer.placeholderText, "Answer in Decimal")
        compare(answer.width, 200)
        compare(answer.font.pixelSize, 22)
        compare(answer.font.weight, Font.DemiBold)
        compare(answer.inputMethodHints, Qt.ImhDigitsOnly)
        compare(answer.opacity, 1)
        verify(!findChild(screen, "checkButton").enabled)
        verify(!panel(screen).visible)
        const question = screen.exercise.currentNumber
        verify(question >= 0 && question <= 255)
        compare(findChild(screen, "questionText").text, question.toString(2))
    }

    function test_filter_data() {
        return [
            { tag: "typed among others", how: "type", input: "1a2 3", kept: "123" },
            { tag: "pasted among others", how: "paste", input: "1a2 3", kept: "123" },
            { tag: "twelve digits pasted", how: "paste", input: "123456789012", kept: "12345678" },
            { tag: "ninth keystroke", how: "type", input: "123456789", kept: "12345678" },
        ]
    }

    function test_filter(data) {
        const screen = openB2D(5)
        tryVerify(() => field(screen).activeFocus)
        if (data.how === "type")
            type(data.input)
        else
            paste(data.input)
        compare(field(screen).text, data.kept)
        compare(screen.exercise.answer, data.kept)
        compare(boxTexts(screen), data.kept)
        compare(field(screen).opacity, 0)
        verify(field(screen).activeFocus)
    }

    function test_checkFollowsTheAnswer() {
        const screen = openB2D(5)
        const button = findChild(screen, "checkButton")
        tryVerify(() => field(screen).activeFocus)
        verify(!button.enabled)
        type("4")
        verify(button.enabled)
        keyClick(Qt.Key_Backspace)
        verify(!button.enabled)
        compare(field(screen).opacity, 1)
    }

    function test_enterDoesNotCheck() {
        const screen = openB2D(5)
        tryVerify(() => field(screen).activeFocus)
        type("5")
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        verify(!screen.exercise.showFeedback)
        verify(!panel(screen).visible)
    }

    function test_verdicts_data() {
        return [
            { tag: "0 as 0", number: 0, answer: "0", right: true },
            { tag: "0 as 000", number: 0, answer: "000", right: true },
            { tag: "7 as 007", number: 7, answer: "007", right: true },
            { tag: "200", number: 200, answer: "200", right: true },
            { tag: "5 as 4", number: 5, answer: "4", right: false },
        ]
    }

    function test_verdicts(data) {
        const screen = openB2D(data.number)
        tryVerify(() => field(screen).activeFocus)
        type(data.answer)
        boxes(screen).forEach(box => compare(box.border.color, Colors.grey500))
        check(screen)
        compare(screen.exercise.isCorrect, data.right)
        const expected = data.right ? Colors.green : Colors.red
        boxes(screen).forEach(box => compare(box.border.color, expected))
        compare(findChild(panel(screen), "verdictText").text, data.right ? "Correct!" : "Not quite!")
        verify(field(screen).activeFocus)
    }

    function test_wrongAnswerExplained() {
        const screen = openB2D(5)
        tryVerify(() => field(screen).activeFocus)
        type("4")
        check(screen)
        const shown = wrongPanelTexts(screen)
        compare(shown.answer, "5")
        compare(shown.explanation,
                "The binary was 00000101.\nThe ON place values are: 4, 1.\n4 + 1 = 5")

        // The answer can still be edited; the verdict stays until CONTINUE.
        type("1")
        compare(boxTexts(screen), "41")
        compare(screen.exercise.isCorrect, false)
    }

    function test_placeValueHint() {
        const screen = openB2D(5)
        const card = findChild(screen, "questionCard")
        const hint = findChild(card, "placeValueHint")
        compare(findChild(card, "questionText").text, "101")
        compare(hint.opacity, 0)
        compare(hint.height, 0)
        compare(card.height, 64)

        mouseClick(card)
        tryCompare(card, "height", 88)
        tryCompare(hint, "opacity", 1, 1000)
        compare(hint.height, 40)
        const row = hint.children[0]
        const shown = []
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].text !== undefined)
                shown.push(row.children[i].text)
        }
        compare(shown, ["4", "2", "1"])

        // The hint stays through CONTINUE, which clears everything else.
        tryVerify(() => field(screen).activeFocus)
        type("3")
        check(screen)
        pressContinue(screen)
        verify(!panel(screen).visible)
        compare(screen.exercise.isCorrect, undefined)
        compare(field(screen).text, "")
        compare(field(screen).opacity, 1)
        compare(boxes(screen).length, 0)
        verify(!findChild(screen, "checkButton").enabled)
        verify(screen.exercise.showPlaceValues)
        compare(hint.opacity, 1)

        mouseClick(card)
        tryCompare(hint, "height", 0, 1000)
        compare(hint.opacity, 0)
    }

    function test_hintFadesOverAFifthOfASecond() {
        const screen = openB2D(255)
        const hint = findChild(findChild(screen, "questionCard"), "placeValueHint")
        screen.exercise.showPlaceValues = true
        wait(100)
        verify(hint.opacity > 0.2 && hint.opacity < 0.8, "half way: " + hint.opacity)
        verify(hint.height > 8 && hint.height < 32, "half way: " + hint.height)
        tryCompare(hint, "opacity", 1, 300)
    }
}
