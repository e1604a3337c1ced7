// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui.Access

// One entry of a ChoiceMenu: its label, and a check in the app's blue before it when it is the
// one chosen. Hover and press tint it as they tint the kit's buttons.
MenuItem {
    id: root

    checkable: true
    leftPadding: 16
    rightPadding: 16
    spacing: 12
    implicitHeight: 48

    // A screen reader's "Press", listed once (see ElevatedButton).
    function accessiblePressAction() {
        ButtonPress.press(root)
    }

    indicator: MaterialIcon {
        x: root.mirrored ? root.width - width - root.rightPadding : root.leftPadding
        y: (root.height - height) / 2
        name: "check"
        color: Colors.action
        visible: root.checked
    }

    contentItem: QuietText {
        leftPadding: root.mirrored ? 0 : 24 + root.spacing
        rightPadding: root.mirrored ? 24 + root.spacing : 0
        text: root.text
        color: Colors.ink
        font.pixelSize: Type.reading
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Item {
        implicitWidth: 200

        StateLayer {
            control: root
        }

        // Inside the entry: the menu's edge would cut a ring drawn around it.
        FocusRing {
            anchors.margins: 0
            shown: root.activeFocus && root.highlighted
        }
    }
}
