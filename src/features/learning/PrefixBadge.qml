// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Layouts
import Tavorin.Ui
import Tavorin.Learning

// One of the two case prefixes: the digits above the case they stand for, blue for uppercase
// and orange for lowercase. Badges in a row share its width equally. A screen reader reads a
// badge as a sentence of its own, the case with its prefix: "0 1 0, Uppercase.".
Rectangle {
    id: root

    required property string prefix
    required property string caseName
    required property bool uppercase

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitWidth: badgeText.implicitWidth + 24
    implicitHeight: badgeText.implicitHeight + 24
    radius: Sizes.cornerMedium
    color: root.uppercase ? Colors.prefixTint : Colors.prefixTint
    border.width: 1
    border.color: root.uppercase ? Colors.prefixEdge : Colors.prefixEdge
    Accessible.role: Accessible.StaticText
    Accessible.name: LessonSpeech.sentence([SpokenForm.binary(root.prefix), root.caseName])

    Column {
        id: badgeText

        anchors.centerIn: parent
        spacing: 4

        QuietText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.prefix
            color: root.uppercase ? Colors.prefix : Colors.prefix
            font.pixelSize: Type.subtitle
            font.bold: true
            font.family: "monospace"
        }

        QuietText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.caseName
            color: root.uppercase ? Colors.prefix : Colors.prefix
            font.pixelSize: Type.body
            font.weight: Font.DemiBold
        }
    }
}
