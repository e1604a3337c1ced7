// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick

// One symbol of the Material Icons font, named by its ligature ("arrow_back") or given as a
// code point.
Text {
    id: root

    property string name
    property real size: 24

    text: root.name
    color: Colors.ink
    font.family: "Material Icons"
    font.pixelSize: root.size
    width: root.size
    height: root.size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    // A glyph: what it stands for is said by the control or text beside it.
    Accessible.ignored: true
}
