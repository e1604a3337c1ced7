// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound
import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// Where the place values come from: 2⁷ over 128 through 2⁰ over 1. A screen reader reads the
// row as one sentence: "Powers of 2: 2⁷ = 128, ..., 2⁰ = 1.".
Row {
    id: root

    // Digits, place values and sums read left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    readonly property int places: 8

    width: parent ? parent.width : implicitWidth
    Accessible.role: Accessible.StaticText
    Accessible.name: LessonSpeech.powersOfTwo(root.places)

    Repeater {
        model: root.places

        Column {
            id: power

            required property int index

            width: root.width / root.places
            spacing: 4

            QuietText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "2" + LessonMath.superscript(root.places - 1 - power.index)
                font.pixelSize: Type.body
                font.weight: Font.Medium
            }

            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "arrow_downward"
                size: 14
                color: Colors.textMuted
            }

            LabelBox {
                anchors.horizontalCenter: parent.horizontalCenter
                text: BinaryFormat.placeValues(root.places)[power.index]
                horizontalPadding: 2
                verticalPadding: 6
                radius: Sizes.cornerSmall
                color: Colors.binaryTile
                border.width: 1
                border.color: Colors.binaryEdge
                font.pixelSize: Type.caption
                Accessible.ignored: true
            }
        }
    }
}
