import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin
import "../support"

// What the drill tests share: the real window with a drill pushed on the practice menu, and the
// ways a learner answers.
ScreenTestCase {
    id: testCase

    when: windowShown

    property Component appComponent: Component {
        MyApp {}
    }

    function openDrill(route, width, height) {
        const app = createTemporaryObject(appComponent, testCase,
                                          { width: width ?? 1280, height: height ?? 720 })
        // The answer field only gets the keyboard in the active window.
        app.requestActivate()
        tryVerify(() => app.active)
        const navigator = findChild(app.contentItem, "navigator")
        tryVerify(() => navigator.currentItem !== null && !navigator.busy)
        navigator.pushNamed("practice")
        tryVerify(() => !navigator.busy)
        const screen = navigator.pushNamed(route)
        tryVerify(() => !navigator.busy)
        return screen
    }

    // Opens the drill and sets its question: a number or a letter.
    function openAsking(route, question, width, height) {
        const screen = openDrill(route, width, height)
        if (typeof question === "number")
            screen.exercise.currentNumber = question
        else
            screen.exercise.currentLetter = question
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
}
