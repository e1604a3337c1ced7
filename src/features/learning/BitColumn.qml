// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// One position of a binary number: its digit tile with the place value, in one of three forms.
//   LabelAbove: place value, tile, and the word ON or OFF under it.
//   ValueBelow: tile, then the place value when on or "-" when off.
//   ValueAbove: place value, then tile.
// Its texts are said by the row around it (BitRow), which reads every column in one sentence.
Column {
    id: root

    enum Form { LabelAbove, ValueBelow, ValueAbove }

    required property int placeValue
    required property bool isOn
    property int form: BitColumn.LabelAbove
    // The word under the tile in the LabelAbove form: "ON" or "OFF".
    property string word

    spacing: root.form === BitColumn.LabelAbove ? 6 : 4

    QuietText {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.form !== BitColumn.ValueBelow
        text: root.placeValue
        color: root.isOn ? Colors.binary : Colors.textMuted
        font.pixelSize: Type.caption
        font.bold: true
    }

    DigitTile {
        x: 2
        width: root.width - 4
        isOn: root.isOn
    }

    QuietText {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.form === BitColumn.LabelAbove
        text: root.word
        color: root.isOn ? Colors.binary : Colors.textMuted
        font.pixelSize: Type.caption
        font.weight: Font.DemiBold
    }

    QuietText {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.form === BitColumn.ValueBelow
        text: root.isOn ? root.placeValue : "-"
        color: root.isOn ? Colors.binary : Colors.textMuted
        font.pixelSize: Type.body
        font.bold: true
    }
}
