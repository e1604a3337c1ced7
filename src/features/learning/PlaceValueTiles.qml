// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// The five place values of a letter's position, 16 to 1, as green tiles, which a screen reader
// reads as one sentence: "Place values: 16, 8, 4, 2, 1.".
Row {
    id: root

    // Digits, place values and sums read left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    Accessible.role: Accessible.StaticText
    Accessible.name: SpokenForm.placeValues(LetterLessonContent.positionPlaceValues)

    Repeater {
        model: LetterLessonContent.positionPlaceValues

        Item {
            id: tile

            required property int modelData

            implicitWidth: 48
            implicitHeight: 36

            LetterTile {
                x: 3
                width: 42
                height: 36
                text: String(tile.modelData)
                fill: Colors.binaryTile
                edge: Colors.binaryEdge
                ink: Colors.binaryDeep
                font.pixelSize: Type.body
            }
        }
    }
}
