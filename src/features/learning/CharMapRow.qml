// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// A letter and the number ASCII gives it: green letter tile, arrow, orange code tile. The table
// it stands in says it (CharMapTable).
Row {
    id: root

    // Digits, place values and sums read left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    required property string letter
    required property int code

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    spacing: 12

    LetterTile {
        width: 44
        height: 44
        text: root.letter
        fill: Colors.binaryTile
        edge: Colors.binaryEdge
        ink: Colors.binaryDeep
        font.pixelSize: Type.subtitle
    }

    LetterArrow {}

    LetterTile {
        width: 44
        height: 44
        text: String(root.code)
        fill: Colors.decimalTile
        edge: Colors.decimalEdge
        ink: Colors.decimal
        font.pixelSize: Type.reading
    }
}
