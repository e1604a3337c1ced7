// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui

// Asked when the learner closes the window while the newest save of their progress has failed,
// as a desktop app asks before it drops unsaved work. Trying again is the default.
CardDialog {
    id: root

    signal tryAgain
    signal quitAnyway

    title: qsTr("Your progress is not saved yet.")
    iconName: "error_outline"
    iconColor: Colors.error
    dismissText: qsTr("Quit anyway")
    dismissName: "quitAnywayButton"
    actionText: qsTr("Try again")
    actionName: "tryAgainButton"
    actionFocused: true
    onDismissClicked: root.quitAnyway()
    onActionClicked: root.tryAgain()
    contentItem: Item {
        implicitHeight: 0
    }
}
