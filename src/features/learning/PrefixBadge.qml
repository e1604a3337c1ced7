// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Layouts
import Tavorin.Ui

// One of the two case prefixes: the digits above the case they stand for, blue for uppercase
// and orange for lowercase. Badges in a row share its width equally.
Rectangle {
    id: root

    required property string prefix
    required property string caseName
    required property bool uppercase

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitWidth: badgeText.implicitWidth + 24
    implicitHeight: badgeText.implicitHeight + 24
    radius: 12
    color: root.uppercase ? Colors.blue50 : Colors.orange50
    border.width: 1
    border.color: root.uppercase ? Colors.blue300 : Colors.orange300

    Column {
        id: badgeText

        anchors.centerIn: parent
        spacing: 4

        ReadingText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.prefix
            color: root.uppercase ? Colors.blue800 : Colors.decimal
            font.pixelSize: 22
            font.bold: true
            font.family: "monospace"
        }

        ReadingText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.caseName
            color: root.uppercase ? Colors.blue800 : Colors.decimal
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
    }
}
