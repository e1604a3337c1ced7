// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// A binary digit in a box: green when it is on (1), grey when it is off (0). Every lesson draws
// its digit boxes with this, so the two colourings live here and nowhere else. Labels beside a
// tile (place values, ON/OFF words, comparisons) take their own shades of the same two hues.
// The row or column around a tile says its digit, with the labels beside it.
LabelBox {
    id: root

    property bool isOn: false

    text: root.isOn ? "1" : "0"
    verticalPadding: 10
    radius: Sizes.cornerMedium
    color: root.isOn ? Colors.binaryTile : Colors.sunken
    border.width: 1.5
    border.color: root.isOn ? Colors.binaryEdge : Colors.sunkenEdge
    textColor: root.isOn ? Colors.binaryDeep : Colors.textMuted
    font.pixelSize: Type.reading
    Accessible.ignored: true
}
