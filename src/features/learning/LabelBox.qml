// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui
import Tavorin.Ui.Access

// A rounded box around one centred line of bold text; sized by its text and paddings unless
// given a size. The tiles, value boxes, question and result boxes of the lessons are all this.
// A screen reader reads it by its text as said: "42 = 0 0 1 0 1 0 1 0". A box in a row or
// column that is read as one sentence leaves itself out of the tree (Accessible.ignored).
Rectangle {
    id: root

    property string text
    property color textColor: Colors.ink
    property real horizontalPadding: 0
    property real verticalPadding: 0
    property alias font: label.font

    // The text lays out letter spacing after its last glyph too; that space is not part of the
    // text, so the box leaves it out and the text is centred on its glyphs alone.
    implicitWidth: label.implicitWidth - label.font.letterSpacing + 2 * root.horizontalPadding
    implicitHeight: label.implicitHeight + 2 * root.verticalPadding
    Accessible.role: Accessible.StaticText
    Accessible.name: SpokenText.words(root.text, Text.PlainText)

    Text {
        id: label

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: label.font.letterSpacing / 2
        text: root.text
        color: root.textColor
        font.bold: true
    }
}
