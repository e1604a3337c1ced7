// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavorin.Ui
import Tavorin.Ui.Access
import Tavorin.Ui.Render

// The verdict at the bottom edge of a drill after "Check": a heading, and for a wrong answer the
// right one with its worked explanation, then Continue. Only as tall as it needs to be, up to
// maximumHeight, beyond which its content scrolls; what it leaves uncovered stays usable.
Item {
    id: root

    required property bool isCorrect
    required property string correctAnswer
    required property string explanation
    // The learner's own answer after a wrong one: the line; the same line as the words before
    // the answer, the answer cut into plain and marked pieces (plain first) and the words after
    // it; and the slip it fits. Nothing shows while the line is empty.
    property string yourAnswerLine
    property string yourAnswerLead
    property list<string> yourAnswerRuns
    property string yourAnswerTail
    property string slip
    // After a right answer to a question missed before: that it is right now. Empty otherwise.
    property string comeback
    // The right answer, its explanation and the "Your answer" line as a screen reader says them:
    // binary numbers digit by digit, letters with their case.
    property string spokenCorrectAnswer: root.correctAnswer
    property string spokenExplanation: root.explanation
    property string spokenYourAnswerLine: root.yourAnswerLine
    property string spokenSlip: root.slip
    // All the panel says, one line each, as a screen reader reads it: for the announcement of a
    // verdict, and Continue's description.
    readonly property string spokenContent: {
        const lines = [root.isCorrect ? qsTr("Correct!") : qsTr("Not quite!")]
        if (root.comeback !== "")
            lines.push(root.comeback)
        if (!root.isCorrect)
            lines.push(qsTr("The answer was:"), root.spokenCorrectAnswer, root.spokenExplanation)
        if (!root.isCorrect && root.yourAnswerLine !== "")
            lines.push(root.spokenYourAnswerLine)
        if (!root.isCorrect && root.slip !== "")
            lines.push(root.spokenSlip)
        return lines.join("\n")
    }
    readonly property alias continueButton: continueButton

    // The tallest the panel grows.
    property real maximumHeight: Infinity

    signal continueClicked()

    objectName: "feedbackPanel"
    implicitHeight: column.implicitHeight + 32
    height: Math.min(root.implicitHeight, root.maximumHeight)

    SoftShadow {
        anchors.fill: ground
        radius: Sizes.cornerLarge
        squareBottom: true
        blur: 12
        offsetY: -4
        color: Qt.rgba(0, 0, 0, 0.15)
    }

    // Rounded at the top only: the lower half of the ground squares off the bottom corners.
    Rectangle {
        id: ground

        objectName: "panelGround"
        anchors.fill: parent
        radius: Sizes.cornerLarge
        color: root.isCorrect ? Colors.correctTint : Colors.errorTint

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: ground.radius
            color: ground.color
        }
    }

    // Presses on the panel stay on the panel rather than reaching what lies beneath it.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Flickable {
        id: scroller

        objectName: "panelScroller"
        y: 16
        width: root.width
        height: root.height - 32
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: true

        ScrollBar.vertical: CardScrollBar {
            flickable: scroller
        }

        // A reading column, centred in a wide window.
        ColumnLayout {
            id: column

            x: (scroller.width - width) / 2
            width: Sizes.column(scroller.width, Sizes.maxReading)
            spacing: 0

            RowLayout {
                spacing: 10

                MaterialIcon {
                    objectName: "verdictIcon"
                    name: root.isCorrect ? "check_circle" : "cancel"
                    size: 28
                    color: root.isCorrect ? Colors.correct : Colors.error
                }

                ReadingText {
                    objectName: "verdictText"
                    text: root.isCorrect ? qsTr("Correct!") : qsTr("Not quite!")
                    color: root.isCorrect ? Colors.correct : Colors.errorStrong
                    font.pixelSize: Type.subtitle
                    font.bold: true
                    Accessible.role: Accessible.Heading
                }
            }

            // Under the verdict of a right answer to a question missed before.
            ReadingText {
                objectName: "comebackText"
                visible: root.comeback !== ""
                Layout.topMargin: 8
                Layout.fillWidth: true
                text: root.comeback
                color: Colors.ink
                font.pixelSize: Type.reading
                font.weight: Font.Medium
                wrapMode: Text.Wrap
            }

            Rectangle {
                objectName: "answerBox"
                visible: !root.isCorrect
                Layout.fillWidth: true
                Layout.topMargin: 12
                implicitHeight: answerColumn.implicitHeight + 24
                color: Colors.surface
                radius: Sizes.cornerMedium
                border.width: 1
                border.color: Colors.errorSoftEdge

                ColumnLayout {
                    id: answerColumn

                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 0

                    ReadingText {
                        text: qsTr("The answer was:")
                        font.pixelSize: Type.body
                    }

                    ReadingText {
                        objectName: "correctAnswerText"
                        Layout.topMargin: 4
                        Layout.fillWidth: true
                        text: root.correctAnswer
                        Accessible.name: root.spokenCorrectAnswer
                        color: Colors.errorStrong
                        font.pixelSize: Type.subtitle
                        font.bold: true
                        wrapMode: Text.Wrap
                    }

                    Rectangle {
                        Layout.topMargin: 8
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Colors.divider
                    }

                    ReadingText {
                        id: explanationText

                        objectName: "explanationText"
                        Layout.topMargin: 4
                        Layout.fillWidth: true
                        text: root.explanation
                        Accessible.name: root.spokenExplanation
                        font.pixelSize: Type.body
                        lineHeight: 1.5
                        wrapMode: Text.Wrap
                    }

                    Rectangle {
                        objectName: "yourAnswerDivider"
                        visible: root.yourAnswerLine !== ""
                        Layout.topMargin: 8
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Colors.divider
                    }

                    // The digits that differ from the right answer stand out in bold red. The
                    // sentence's words follow the language's direction; the answer is one row
                    // that always reads from left to right, so a right-to-left sentence cannot
                    // reorder its digits.
                    Row {
                        objectName: "yourAnswerLine"
                        visible: root.yourAnswerLine !== ""
                        Layout.topMargin: 4
                        Accessible.role: Accessible.StaticText
                        Accessible.name: root.spokenYourAnswerLine

                        QuietText {
                            objectName: "yourAnswerLead"
                            text: root.yourAnswerLead
                            textFormat: Text.PlainText
                            color: explanationText.color
                            font.pixelSize: Type.body
                        }

                        Row {
                            objectName: "yourAnswerDigits"
                            LayoutMirroring.enabled: false

                            Repeater {
                                model: root.yourAnswerRuns

                                QuietText {
                                    required property string modelData
                                    required property int index
                                    readonly property bool marked: index % 2 === 1

                                    objectName: "yourAnswerRun"
                                    text: modelData
                                    textFormat: Text.PlainText
                                    color: marked ? Colors.errorStrong : explanationText.color
                                    font.pixelSize: Type.body
                                    font.bold: marked
                                }
                            }
                        }

                        QuietText {
                            objectName: "yourAnswerTail"
                            text: root.yourAnswerTail
                            textFormat: Text.PlainText
                            color: explanationText.color
                            font.pixelSize: Type.body
                        }
                    }

                    RowLayout {
                        objectName: "slipRow"
                        visible: root.slip !== ""
                        Layout.topMargin: 6
                        Layout.fillWidth: true
                        spacing: 8

                        MaterialIcon {
                            objectName: "slipIcon"
                            Layout.alignment: Qt.AlignTop
                            name: "lightbulb"
                            size: 18
                            color: Colors.hint
                        }

                        ReadingText {
                            objectName: "slipText"
                            Layout.fillWidth: true
                            text: root.slip
                            textFormat: Text.PlainText
                            Accessible.name: root.spokenSlip
                            font.pixelSize: Type.body
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            Button {
                id: continueButton

                objectName: "continueButton"
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.preferredHeight: 48
                //: The button that goes on to the next question.
                text: qsTr("Continue")
                // A click leaves the keyboard focus where it is, in the drill's answer field. Given
                // the focus by "Check", it says the verdict as it takes it.
                focusPolicy: Qt.TabFocus
                topInset: 0
                bottomInset: 0
                leftInset: 0
                rightInset: 0
                padding: 0
                Accessible.name: continueButton.text
                Accessible.description: root.visible ? root.spokenContent : ""
                onClicked: root.continueClicked()

                // A screen reader's "Press", listed once: Qt lists it for every button and calls this
                // function for it, where a handler of Accessible.pressAction would list it a second time.
                function accessiblePressAction() {
                    ButtonPress.press(continueButton)
                }

                contentItem: QuietText {
                    text: continueButton.text
                    color: Colors.onColor
                    font.pixelSize: Type.reading
                    font.bold: true
                    font.capitalization: Font.MixedCase
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                background: Rectangle {
                    objectName: "continueGround"
                    radius: Sizes.cornerMedium
                    color: continueButton.down ? (root.isCorrect ? Colors.binaryDeep : Colors.errorDeep)
                                               : (root.isCorrect ? Colors.correct : Colors.error)

                    StateLayer {
                        control: continueButton
                        radius: parent.radius
                        tint: Colors.onColor
                    }

                    FocusRing {
                        shown: continueButton.activeFocus
                        radius: parent.radius
                    }
                }
            }
        }
    }
}
