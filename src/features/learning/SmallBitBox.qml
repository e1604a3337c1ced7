// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// One bit of a worked position, 34 by 34 with 2 of space either side. It shows the value it is
// given; its colouring follows `on` alone. The row around it says its digit (SmallBitRow).
Item {
    id: root

    required property int value
    required property bool on

    implicitWidth: 38
    implicitHeight: 34

    DigitTile {
        x: 2
        width: 34
        height: 34
        text: String(root.value)
        isOn: root.on
        font.pixelSize: Type.reading
    }
}
