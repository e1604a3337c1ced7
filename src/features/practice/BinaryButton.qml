// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// One key of the binary keypad, centred in its share of the row, as tall as the row and 0.8 times
// as wide as it is tall.
Item {
    id: root

    required property string digit

    signal entered(string digit)

    ElevatedButton {
        id: key

        objectName: "key" + root.digit
        anchors.horizontalCenter: parent.horizontalCenter
        height: root.height
        width: height * 0.8
        text: root.digit
        labelSize: 64
        radius: 15
        elevation: 2
        focusPolicy: Qt.TabFocus
        Accessible.name: "Enter " + root.digit
        onClicked: root.entered(root.digit)
    }
}
