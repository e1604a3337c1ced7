// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin.Practice

// The panel on its own, at the foot of a visible item (a TestCase itself is not shown).
Item {
    id: stage

    width: 600
    height: 500

    TestCase {
        id: testCase

        name: "FeedbackPanel"
        when: windowShown

        Component {
            id: panelComponent

            PracticeFeedbackPanel {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                correctAnswer: "101"
                explanation: "first line\nsecond line\nthird line"
            }
        }

        function test_verdict_data() {
            return [
                { tag: "correct", isCorrect: true, ground: "#e8f5e9", icon: "check_circle",
                  iconColor: "#2e7d32", heading: "Correct!", headingColor: "#2e7d32",
                  button: "#2e7d32" },
                { tag: "wrong", isCorrect: false, ground: "#ffebee", icon: "cancel",
                  iconColor: "#d32f2f", heading: "Not quite!", headingColor: "#c62828",
                  button: "#d32f2f" },
            ]
        }

        function test_verdict(data) {
            const panel = createTemporaryObject(panelComponent, stage, { isCorrect: data.isCorrect })
            compare(findChild(panel, "panelGround").color, data.ground)
            const icon = findChild(panel, "verdictIcon")
            compare(icon.name, data.icon)
            compare(icon.size, 28)
            compare(icon.color, data.iconColor)
            const heading = findChild(panel, "verdictText")
            compare(heading.text, data.heading)
            compare(heading.color, data.headingColor)
            compare(heading.font.pixelSize, 20)
            verify(heading.font.bold)
            compare(findChild(panel, "answerBox").visible, !data.isCorrect)

            const button = findChild(panel, "continueButton")
            compare(button.height, 48)
            compare(button.width, stage.width - 40)
            compare(button.contentItem.text, "Continue")
            compare(button.contentItem.color, "#ffffff")
            compare(button.contentItem.font.pixelSize, 16)
            compare(button.contentItem.font.letterSpacing, 0)
            verify(button.contentItem.font.bold)
            compare(findChild(panel, "continueGround").color, data.button)
            compare(findChild(panel, "continueGround").radius, 8)

            // Pinned to the foot, only as tall as its content, 16 below Continue.
            compare(panel.y + panel.height, stage.height)
            compare(panel.width, stage.width)
            const bottom = button.mapToItem(panel, 0, button.height).y
            compare(panel.height - bottom, 16)
        }

        function test_wrongAnswerBox() {
            const panel = createTemporaryObject(panelComponent, stage, { isCorrect: false })
            const box = findChild(panel, "answerBox")
            compare(box.border.color, "#ef9a9a")
            compare(box.border.width, 1)
            compare(box.radius, 8)
            const answer = findChild(panel, "correctAnswerText")
            compare(answer.text, "101")
            compare(answer.color, "#c62828")
            compare(answer.font.pixelSize, 20)
            const explanation = findChild(panel, "explanationText")
            compare(explanation.text, "first line\nsecond line\nthird line")
            compare(explanation.lineCount, 3)
            compare(explanation.lineHeight, 1.5)
            compare(explanation.font.pixelSize, 14)
        }

        Component {
            id: beneathComponent

            MouseArea {
                property int presses: 0

                anchors.fill: parent
                onClicked: ++presses
            }
        }

        function test_continue() {
            const beneath = createTemporaryObject(beneathComponent, stage)
            const panel = createTemporaryObject(panelComponent, stage, { isCorrect: true })
            let presses = 0
            panel.continueClicked.connect(() => ++presses)
            mouseClick(findChild(panel, "continueButton"))
            compare(presses, 1)
            // A press elsewhere on the panel does nothing and reaches nothing beneath it.
            mouseClick(panel, 5, 5)
            compare(presses, 1)
            compare(beneath.presses, 0)
            // Above the panel, the screen still takes presses.
            mouseClick(stage, 5, 5)
            compare(beneath.presses, 1)
        }
    }
}
