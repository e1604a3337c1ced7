// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound
import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// Place values in boxes of one colour, sharing the row's width equally. A screen reader reads
// them as one sentence: "Place values: 128, 64, 32, 16, 8, 4, 2, 1.".
Row {
    id: root

    // Digits, place values and sums read left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    required property list<string> labels
    required property color fill
    required property color borderColor

    width: parent ? parent.width : implicitWidth
    Accessible.role: Accessible.StaticText
    Accessible.name: SpokenForm.placeValues(root.labels)

    Repeater {
        model: root.labels

        Item {
            id: cell

            required property string modelData

            width: root.width / root.labels.length
            height: box.height

            LabelBox {
                id: box

                x: 2
                width: parent.width - 4
                text: cell.modelData
                verticalPadding: 10
                radius: Sizes.cornerMedium
                color: root.fill
                border.width: 1.5
                border.color: root.borderColor
                font.pixelSize: Type.body
                Accessible.ignored: true
            }
        }
    }
}
