// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls.Material
import Tavorin.Ui
import Tavorin.Learning

// A numbered step: the number in a blue circle, then the step on one line. With wrapText the
// step takes the rest of the row's width and wraps onto further lines instead. A screen reader
// reads the number with the step: "Step 1: Write out the place values".
Row {
    id: root

    required property string number
    required property string text
    property bool wrapText: false

    width: root.wrapText && parent ? parent.width : implicitWidth
    spacing: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: LessonSpeech.step(root.number, root.text)

    Rectangle {
        id: circle

        anchors.verticalCenter: root.wrapText ? undefined : parent.verticalCenter
        width: 28
        height: 28
        radius: width / 2
        color: Colors.heading

        QuietText {
            anchors.centerIn: parent
            text: root.number
            color: Colors.onColor
            font.pixelSize: Type.body
            font.bold: true
        }
    }

    QuietText {
        anchors.verticalCenter: root.wrapText ? undefined : parent.verticalCenter
        width: root.wrapText ? root.width - 40 : implicitWidth
        // A wrapping step starts at the top of the row; its first line is centred on the circle.
        topPadding: root.wrapText ? (circle.height - lineHeight) / 2 : 0
        text: root.text
        wrapMode: root.wrapText ? Text.WordWrap : Text.NoWrap
        color: Material.foreground
        font.pixelSize: Type.reading
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize * 1.4
    }
}
