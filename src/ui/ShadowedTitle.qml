// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui.Render

// A white bold headline with a soft dark shadow close around it, dark enough for the white to
// read on the pale top of the backdrop.
ReadingText {
    id: root

    property real pixelSize: Type.display

    color: Colors.onColor
    font.pixelSize: root.pixelSize
    font.bold: true
    Accessible.role: Accessible.Heading

    SoftShadow {
        anchors.fill: parent
        z: -1
        text: root.text
        font: root.font
        color: "black"
        offsetY: 0
        blur: 4
    }
}
