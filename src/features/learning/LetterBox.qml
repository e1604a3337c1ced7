// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls.Material
import Tavorin.Ui

// One letter in very large type on a light grey box.
Rectangle {
    id: root

    required property string letter

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined

    implicitWidth: Math.max(letterText.implicitWidth + 48, 88)
    implicitHeight: letterText.implicitHeight + 16
    radius: 12
    color: Colors.grey100

    ReadingText {
        id: letterText

        anchors.centerIn: parent
        text: root.letter
        color: Material.foreground
        font.pixelSize: 40
        font.weight: Font.Black
    }
}
