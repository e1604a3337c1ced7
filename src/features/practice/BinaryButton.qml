// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// One key of the binary keypad, centred in its share of the row, as tall as the row and 0.8 times
// as wide as it is tall.
Item {
    id: root

    required property string digit
    readonly property alias key: key
    // Where Tab goes from the key, and the other key, which the left and right arrows reach.
    property Item nextTab
    property Item neighbour

    signal entered(string digit)

    ElevatedButton {
        id: key

        objectName: "key" + root.digit
        anchors.horizontalCenter: parent.horizontalCenter
        height: root.height
        width: height * 0.8
        text: root.digit
        // 64 px, or less where the key is squeezed (as while the feedback shows) and its line
        // would not fit.
        labelSize: Math.min(64, Math.floor(key.availableHeight / 1.33))
        radius: Sizes.cornerMedium
        elevation: 2
        focusPolicy: Qt.TabFocus
        // Named by its digit, as it shows.
        Accessible.name: root.digit
        KeyNavigation.tab: root.nextTab
        KeyNavigation.left: root.neighbour
        KeyNavigation.right: root.neighbour
        onClicked: root.entered(root.digit)
    }
}
