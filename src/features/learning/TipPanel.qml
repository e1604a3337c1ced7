// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// The full-width blue panel with an icon over a centred sentence: a tip (lightbulb) on the
// teaching pages, or the closing words of a lesson (see ClosingPanel).
Rectangle {
    id: root

    property string text
    property string icon: "lightbulb_outline"
    property real fontSize: Type.reading
    property bool bold: false

    width: parent ? parent.width : implicitWidth
    implicitHeight: column.implicitHeight + 32
    radius: Sizes.cornerLarge
    color: Colors.hintTint
    border.width: 1
    border.color: Colors.hintEdge

    Column {
        id: column

        x: 16
        y: 16
        width: root.width - 32
        spacing: 8

        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.icon
            size: 28
            color: Colors.hint
        }

        ReadingText {
            width: parent.width
            text: root.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Colors.text
            font.pixelSize: root.fontSize
            font.bold: root.bold
            lineHeightMode: Text.FixedHeight
            lineHeight: root.fontSize * 1.5
        }
    }
}
