import QtQuick
import QtQuick.Layouts
import Tavorin.Ui
import Tavorin.Ui.Access
import Tavorin.Practice

// What every drill shares: the plain gradient, the content column with "Check" at its foot, the
// back arrow that lets go of the keyboard before it leaves, and the feedback panel over the
// bottom edge while a verdict is shown. A drill fills the column above "Check".
ScreenPage {
    id: root

    required property DrillState drill
    default property alias content: content.data
    // What takes the keystrokes of a new question: the answer field, or the screen itself.
    property Item answerFocus: root

    // After "Check" or CONTINUE pressed from the keyboard, typing goes on where the answer is
    // entered rather than on a button that has gone out of reach.
    function _returnFocus() {
        root.answerFocus.forceActiveFocus()
    }

    Backdrop {
        anchors.fill: parent
        showPattern: false
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 10
        spacing: 0

        ColumnLayout {
            id: content

            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
        }

        ElevatedButton {
            id: checkButton

            objectName: "checkButton"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            text: "Check"
            // Out of reach under the feedback panel: the verdict stays until CONTINUE.
            enabled: root.drill.hasAnswer && !root.drill.showFeedback
            // A press leaves the keyboard focus in the answer field.
            focusPolicy: Qt.TabFocus
            fill: enabled ? "white" : Colors.grey300
            labelColor: enabled ? Colors.blue800 : Colors.grey600
            elevation: enabled ? 2 : 0
            onClicked: {
                root.drill.checkAnswer()
                root._returnFocus()
            }

            contentItem: QuietText {
                text: checkButton.text
                color: checkButton.labelColor
                font.pixelSize: 24
                font.weight: Font.Black
                font.capitalization: Font.MixedCase
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    BackArrow {
        objectName: "backArrow"
        screen: root
        delayed: true
    }

    PracticeFeedbackPanel {
        id: panel

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.drill.showFeedback
        isCorrect: root.drill.isCorrect === true
        correctAnswer: root.drill.correctAnswer
        explanation: root.drill.explanation
        yourAnswerLine: root.drill.yourAnswerLine
        yourAnswerRuns: root.drill.yourAnswerRuns
        slip: root.drill.slip
        comeback: root.drill.comeback
        onContinueClicked: {
            root.drill.nextQuestion()
            root._returnFocus()
        }
    }

    // Tells a screen reader what the panel says as it appears, and each new question.
    Announcer {
        id: announcer

        objectName: "announcer"
    }

    Connections {
        target: root.drill

        // The next question is told even when the draw repeats the last one; it is read once
        // CONTINUE has drawn it.
        function onVerdictChanged() {
            if (root.drill.showFeedback)
                announcer.announceContent(panel)
            else
                announcer.announceProperty(root.drill, "question")
        }
    }
}
