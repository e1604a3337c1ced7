// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound
import QtQuick
import Tavorin.Ui
import Tavorin.Practice

// The answer as a row of boxes, one character each. The borders are grey while answering and
// turn green or red with the verdict. The row keeps its height while empty, so nothing below
// it moves with the first character. A screen reader reads the row as one line, binary digit by
// digit ("0 1 0 0 1 0 0 1"), a letter with its case.
Row {
    id: root

    // Digits, place values and sums read left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    required property DrillState drill
    readonly property color borderColor: !root.drill.showFeedback ? Colors.outline
                                         : root.drill.isCorrect === true ? Colors.correct
                                         : Colors.error

    // Extra room after the fourth box, where a code of eight digits splits in two.
    property real groupGap: 0

    objectName: "digitBoxes"
    height: 50
    Accessible.role: Accessible.StaticText
    Accessible.name: root.drill.spokenAnswer

    Repeater {
        model: root.drill.answer.length

        // Each box has 2 of margin on either side.
        Item {
            id: box

            required property int index

            width: 40 + (box.index === 3 && root.drill.answer.length > 4 ? root.groupGap : 0)
            height: 50

            Rectangle {
                objectName: "digitBox"
                x: 2
                width: 36
                height: 50
                color: Colors.surface
                radius: Sizes.cornerMedium
                border.width: 2
                border.color: root.borderColor

                QuietText {
                    anchors.centerIn: parent
                    text: root.drill.answer.charAt(box.index)
                    font.pixelSize: Type.title
                }
            }
        }
    }
}
