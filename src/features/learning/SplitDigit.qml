// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// One digit of a letter code: purple in the case prefix, green in the position. It takes 38 of
// width (34 of tile, 2 of space either side), so a group's caption can be 38 per digit.
Item {
    id: root

    required property string digit
    required property bool prefix

    implicitWidth: 38
    implicitHeight: 40

    LetterTile {
        x: 2
        width: 34
        height: 40
        text: root.digit
        fill: root.prefix ? Colors.prefixTile : Colors.binaryTile
        edge: root.prefix ? Colors.prefixSoft : Colors.binaryEdge
        ink: root.prefix ? Colors.prefix : Colors.binaryDeep
        font.pixelSize: Type.subtitle
    }
}
