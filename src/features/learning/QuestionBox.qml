// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// The centred grey box holding the number a page asks about, in heavy type: binary unless the
// page says it is decimal.
LabelBox {
    id: root

    objectName: "questionBox"
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    horizontalPadding: 16
    verticalPadding: 8
    radius: Sizes.cornerLarge
    color: Colors.sunken
    font.pixelSize: Type.display
    font.weight: Font.Black
    font.letterSpacing: 4
    property bool decimal: false

    // Said with what it is: a binary number digit by digit, not as a decimal number.
    Accessible.name: root.decimal ? LessonSpeech.decimalNumber(root.text)
                                  : LessonSpeech.binaryNumber(root.text)
}
