// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui

// Tells the learner how many more lessons open a locked section, and offers the way there.
CardDialog {
    id: root

    property string message

    signal goToLearning

    // Shown by the header; a screen reader names the dialog by it.
    title: qsTr("Section Locked")
    iconName: "lock"
    iconColor: Colors.lock
    dismissText: qsTr("Got it")
    dismissName: "gotItButton"
    actionText: qsTr("Go to Learning")
    actionName: "goToLearningButton"
    onDismissClicked: root.close()
    onActionClicked: root.goToLearning()

    contentItem: ReadingText {
        objectName: "lockedMessage"
        text: root.message
        color: Colors.textMuted
        font.pixelSize: Type.reading
        wrapMode: Text.WordWrap
    }
}
