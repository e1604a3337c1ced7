// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavorin.Ui
import Tavorin.Ui.Access

// The white card that asks the question in large type. On the drills that read binary a tap
// shows or hides the place value of each digit beneath it; the taller line makes room for it.
Item {
    id: root

    // Digits, place values and sums read left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    property string text
    // The text as a screen reader says it, where that differs: "1 0 0 1", "capital A".
    property string spokenText: root.text
    // Whether a tap on the card shows and hides the hint.
    property bool interactive: false
    property bool hintShown: false
    property alias hintValues: hintRepeater.model
    // The line grows smoothly on some drills and at once on others.
    property bool animateLineHeight: false
    // The line is 1.0 or 1.5 times the type size.
    property real lineScale: root.hintShown ? 1.5 : 1.0

    signal clicked()

    implicitWidth: question.implicitWidth + 32
    implicitHeight: question.font.pixelSize * root.lineScale + 16

    Behavior on lineScale {
        enabled: root.animateLineHeight
        NumberAnimation { duration: 200 }
    }

    AbstractButton {
        id: cardButton

        objectName: "cardButton"
        anchors.fill: parent
        enabled: root.interactive
        focusPolicy: root.interactive ? Qt.TabFocus : Qt.NoFocus
        Accessible.name: root.hintShown ? qsTr("Hide place values") : qsTr("Show place values")
        Accessible.ignored: !root.interactive
        onClicked: root.clicked()

        // A screen reader's "Press", listed once: Qt lists it for every button and calls this
        // function for it, where a handler of Accessible.pressAction would list it a second time.
        function accessiblePressAction() {
            ButtonPress.press(cardButton)
        }

        background: Rectangle {
            color: Colors.surface
            radius: Sizes.cornerLarge

            StateLayer {
                control: cardButton
                radius: Sizes.cornerLarge
            }

            FocusRing {
                shown: cardButton.activeFocus
                radius: Sizes.cornerLarge
            }
        }
    }

    FontMetrics {
        id: metrics

        font: question.font
    }

    // At 1.0 the line is shorter than the font's own; the baseline sits where the font's ascent
    // and descent share the line between them.
    ReadingText {
        id: question

        objectName: "questionText"
        x: 16
        y: 8 + (root.height - 16) * metrics.ascent / metrics.height - metrics.ascent
        width: root.width - 32
        text: root.text
        Accessible.name: root.spokenText
        color: Colors.ink
        font.pixelSize: Type.hero
        font.weight: Font.Black
        font.letterSpacing: 1.5
        horizontalAlignment: Text.AlignHCenter
    }

    // The middle of a digit as drawn on the question's line, in the card: where the digit's
    // glyph starts (the advance of the text before it) plus the middle of the glyph's ink.
    function _digitCentre(advanceBefore: real, ink: rect): real {
        const lineStart = question.x + (question.width - question.contentWidth) / 2
        return lineStart + advanceBefore + ink.x + ink.width / 2
    }

    Item {
        id: hint

        objectName: "placeValueHint"
        x: 17
        y: 55
        width: root.width - 17
        height: root.hintShown ? 40 : 0
        opacity: root.hintShown ? 1 : 0
        // Out of the accessibility tree as well while hidden.
        visible: opacity > 0

        Behavior on height {
            NumberAnimation { duration: 200; easing.type: Easing.Linear }
        }
        Behavior on opacity {
            NumberAnimation { duration: 200; easing.type: Easing.Linear }
        }

        // Each value centred under its own digit.
        Repeater {
            id: hintRepeater

            ReadingText {
                id: value

                required property int modelData
                required property int index

                x: root._digitCentre(before.advanceWidth, digit.tightBoundingRect) - hint.x
                   - width / 2
                // A value on its way out has no parent.
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: 30
                text: modelData
                color: Colors.decimal
                font.pixelSize: Type.body
                font.bold: true
                horizontalAlignment: Text.AlignHCenter

                TextMetrics {
                    id: before

                    font: question.font
                    text: root.text.substring(0, value.index)
                }

                TextMetrics {
                    id: digit

                    font: question.font
                    text: root.text.charAt(value.index)
                }
            }
        }
    }
}
