// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// A centred line that announces a worked example, its number picked out in large orange type:
// "Let's convert 42 to binary:". The three parts are plain text.
ReadingText {
    id: root

    property string before: "Let's convert "
    required property string emphasis
    property string after: " to binary:"
    property color emphasisColor: Colors.decimal

    width: parent ? parent.width : implicitWidth
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    textFormat: Text.RichText
    text: root.before + "<span style=\"font-size:20px; font-weight:bold; color:" + root.emphasisColor
          + "\">" + root.emphasis + "</span>" + root.after
    color: "black"
    font.pixelSize: 16
    lineHeightMode: Text.FixedHeight
    lineHeight: font.pixelSize * 1.5
    Accessible.role: Accessible.StaticText
    Accessible.name: root.before + root.emphasis + root.after
}
