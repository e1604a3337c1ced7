// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavorin.Ui
import Tavorin.Ui.Access
import Tavorin.Ui.Render

// Tavorin's dialogs: a white card with a soft shadow over the window, an icon and the title at
// its top, and at its foot a flat button that dismisses it beside a raised one that acts. A
// screen reader names the dialog by its title.
Dialog {
    id: root

    property string iconName
    property color iconColor
    // The two buttons of the foot: their labels, their object names, the raised one's ground,
    // and which of them has the keyboard when the dialog opens. Without a label the flat one is
    // left out; neither has the keyboard when actionFocused is false then, for the content.
    property string dismissText
    property string dismissName
    property string actionText
    property string actionName
    property color actionColor: Colors.action
    property bool actionFocused

    signal dismissClicked
    signal actionClicked

    modal: true

    // Enter presses the focused button, in the dialog's foot and its content alike. The dialog
    // hangs under the window's overlay, away from the screen's own handling of Enter.
    EnterPress {
        target: root.contentItem ? root.contentItem.parent : null
    }
    // It takes the keys as it opens, so a screen reader moves into it and reads it.
    focus: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(560, parent.width - 80)
    padding: 24
    topPadding: 20
    bottomPadding: 8

    background: Item {
        SoftShadow {
            anchors.fill: parent
            radius: Sizes.cornerLarge
            blur: 24
            offsetY: 8
            color: Qt.rgba(0, 0, 0, 0.3)
        }

        Rectangle {
            anchors.fill: parent
            radius: Sizes.cornerLarge
            color: Colors.surface
        }
    }

    // A dialog hangs under the window's overlay, outside the navigator that turns the screens
    // for a right-to-left language: its header and foot turn themselves.
    header: RowLayout {
        LayoutMirroring.enabled: Language.rightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 8

        MaterialIcon {
            Layout.leftMargin: 24
            Layout.topMargin: 24
            name: root.iconName
            size: 24
            color: root.iconColor
        }

        // The dialog says its title in its name.
        QuietText {
            objectName: "dialogTitle"
            Layout.fillWidth: true
            Layout.topMargin: 24
            Layout.rightMargin: 24
            text: root.title
            // Set, so that it turns with the layout whatever script the title starts with.
            horizontalAlignment: Text.AlignLeft
            color: Colors.ink
            font.pixelSize: Type.subtitle
            font.weight: Font.Medium
            wrapMode: Text.WordWrap
        }
    }

    footer: RowLayout {
        LayoutMirroring.enabled: Language.rightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 8

        Item {
            Layout.fillWidth: true
        }

        FlatButton {
            objectName: root.dismissName
            Layout.bottomMargin: 8
            visible: root.dismissText !== ""
            text: root.dismissText
            focus: !root.actionFocused && root.dismissText !== ""
            onClicked: root.dismissClicked()
        }

        ElevatedButton {
            objectName: root.actionName
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            text: root.actionText
            focus: root.actionFocused
            fill: root.actionColor
            labelColor: Colors.onColor
            labelSize: Type.body
            radius: Sizes.cornerMedium
            elevation: 2
            onClicked: root.actionClicked()
        }
    }
}
