// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// A centred line that announces a worked example, its number picked out in large orange type:
// "Let's convert 42 to binary:". The sentence is plain text with the number as %1.
ReadingText {
    id: root

    property string sentence: qsTr("Let's convert %1 to binary:")
    required property string emphasis
    property color emphasisColor: Colors.decimal

    function _escaped(plain: string): string {
        return plain.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    width: parent ? parent.width : implicitWidth
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    textFormat: Text.RichText
    text: root._escaped(root.sentence).arg("<span style=\"font-size:20px; font-weight:bold; color:"
                                           + root.emphasisColor + "\">"
                                           + root._escaped(root.emphasis) + "</span>")
    color: Colors.ink
    font.pixelSize: Type.reading
    lineHeightMode: Text.FixedHeight
    lineHeight: font.pixelSize * 1.5
    Accessible.role: Accessible.StaticText
    Accessible.name: root.sentence.arg(root.emphasis)
}
