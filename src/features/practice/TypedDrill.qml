// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tavorin.Ui
import Tavorin.Practice

// The drills that show a binary code and take a typed answer: the question card with its
// place-value hint, and an answer field laid over the answer's digit boxes. The field is only
// seen while empty, as its hint; once typing starts the boxes show the answer while the field,
// its text and underline not drawn, keeps the focus and the keystrokes. Enter does not check: only "Check" does.
DrillFrame {
    id: root

    property string answerHint
    property int fieldWidth: 200
    property alias accepts: filter.accepts
    property int inputMethodHints: Qt.ImhDigitsOnly
    property alias animateLineHeight: card.animateLineHeight

    answerFocus: field
    announceNextQuestion: true
    answerItem: answerArea

    // One share of the free height above the card, two below the answer: the streak line stays on
    // the pale top of the gradient. The streak line sits at the foot of that share, so the card
    // stays where it was without it.
    // At least the line and 8 px above it.
    Item {
        id: streakRoom

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: streakLine.implicitHeight + 12 + 8

        StreakLine {
            id: streakLine

            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            anchors.horizontalCenter: parent.horizontalCenter
            drill: root.drill
        }
    }

    QuestionCard {
        id: card

        objectName: "questionCard"
        Layout.alignment: Qt.AlignHCenter
        text: root.drill.question
        spokenText: root.drill.spokenCard
        interactive: true
        hintShown: root.drill.showPlaceValues
        hintValues: root.drill.placeValues
        onClicked: {
            root.drill.showPlaceValues = !root.drill.showPlaceValues
            if (!root.drill.showPlaceValues)
                return
            root.announce(SpokenForm.placeValues(root.drill.placeValues))
        }
    }

    Item {
        id: answerArea

        Layout.fillWidth: true
        Layout.topMargin: 60
        Layout.preferredHeight: 60

        DigitBoxes {
            id: boxes

            anchors.centerIn: parent
            drill: root.drill
        }

        // Once the field holds text it is transparent and the boxes stand for it: they show its
        // focus. While it is empty its underline does.
        Item {
            anchors.fill: boxes

            FocusRing {
                shown: field.activeFocus && field.length > 0
                radius: Sizes.cornerMedium
            }
        }

        TextField {
            id: field

            objectName: "answerField"
            anchors.centerIn: parent
            // Wider where a language's hint needs it, within the screen.
            width: Math.min(Math.max(root.fieldWidth, hintWidth.advanceWidth + field.leftPadding
                                                          + field.rightPadding + 4),
                            parent.width - 32)
            placeholderText: root.answerHint
            // Darker than the style's hint, which does not read on the green.
            placeholderTextColor: Colors.placeholder
            font.pixelSize: Type.subtitle
            font.weight: Font.DemiBold
            inputMethodHints: root.inputMethodHints
            TextMetrics {
                id: hintWidth

                font: field.font
                text: field.placeholderText
            }

            validator: AnswerFilter {
                id: filter
            }
            // Its text is never drawn: the boxes show it. It is not faded out either, which would
            // leave it out of a screen reader's view, so the focus coming back to it after
            // Continue would go unheard.
            color: "transparent"
            selectionColor: "transparent"
            selectedTextColor: "transparent"
            focus: true
            // Named by the question, which a screen reader says as the drill opens and as each
            // new question takes the focus back here; the hint says how to answer. After the
            // field, Tab goes to "Check" (or Continue).
            Accessible.name: root.drill.spokenQuestion
            Accessible.description: root.answerHint
            KeyNavigation.tab: root.nextStop
            // The field and the drill's answer follow each other; no binding, as the field may
            // cut down an answer set from outside, which would loop back into it.
            onTextChanged: root.drill.answer = text
            Component.onCompleted: field.text = root.drill.answer

            Connections {
                target: root.drill

                function onAnswerChanged() {
                    if (field.text !== root.drill.answer)
                        field.text = root.drill.answer
                }
            }

            cursorDelegate: Item {
                visible: false
            }

            background: Item {
                implicitWidth: 200
                implicitHeight: 48
                visible: field.length === 0

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: field.activeFocus ? 4 : 1
                    color: field.activeFocus ? Colors.actionStrong : field.Material.hintTextColor
                }
            }
        }
    }

    // Each as tall as the room above by preference: the free height is shared by the preferred
    // ones.
    Item {
        Layout.fillHeight: true
        Layout.preferredHeight: streakRoom.Layout.minimumHeight
    }

    Item {
        Layout.fillHeight: true
        Layout.preferredHeight: streakRoom.Layout.minimumHeight
    }
}
