// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// The centred grey box holding the number a page asks about, in heavy type.
LabelBox {
    id: root

    objectName: "questionBox"
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    horizontalPadding: 16
    verticalPadding: 8
    radius: 12
    color: Colors.grey100
    font.pixelSize: 32
    font.weight: Font.Black
    font.letterSpacing: 4
    // A binary number is read digit by digit, not as a decimal number.
    Accessible.name: SpokenForm.binary(root.text)
}
