// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// One step of the subtraction method: the place value, its digit, and whether it fits into
// what is left. valueWidth is the fixed column of the place values (42 fits 128, 30 fits 16).
// A screen reader reads the row as one sentence: "32: 1, 42 ≥ 32 ✓ → 42 - 32 = 10".
Row {
    id: root

    // Digits, place values and sums read left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    required property int placeValue
    required property bool isOn
    required property int remainder
    property real valueWidth: 42

    width: parent ? parent.width : implicitWidth
    spacing: 10
    Accessible.role: Accessible.StaticText
    Accessible.name: LessonSpeech.subtraction(root.placeValue, root.isOn, comparison.text)

    QuietText {
        anchors.verticalCenter: parent.verticalCenter
        width: root.valueWidth
        horizontalAlignment: Text.AlignRight
        text: root.placeValue
        color: root.isOn ? Colors.binary : Colors.textMuted
        font.pixelSize: Type.body
        font.bold: true
    }

    DigitTile {
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        radius: Sizes.cornerSmall
        border.width: 1
        isOn: root.isOn
        font.pixelSize: Type.reading
    }

    QuietText {
        id: comparison

        anchors.verticalCenter: parent.verticalCenter
        width: root.width - root.valueWidth - 32 - 2 * root.spacing
        text: LessonMath.comparison(root.remainder, root.placeValue, root.isOn)
        wrapMode: Text.WordWrap
        color: root.isOn ? Colors.binary : Colors.textMuted
        font.pixelSize: Type.caption
    }
}
