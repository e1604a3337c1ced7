// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls.Material
import Tavorin.Ui
import Tavorin.Learning

// One letter in very large type on a light grey box, said with its case: "Letter: lowercase r.".
Rectangle {
    id: root

    required property string letter

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined

    implicitWidth: Math.max(letterText.implicitWidth + 48, 88)
    implicitHeight: letterText.implicitHeight + 16
    radius: Sizes.cornerLarge
    color: Colors.sunken
    Accessible.role: Accessible.StaticText
    Accessible.name: LessonSpeech.letter(root.letter)

    QuietText {
        id: letterText

        anchors.centerIn: parent
        text: root.letter
        color: Material.foreground
        font.pixelSize: Type.display
        font.weight: Font.Black
    }
}
