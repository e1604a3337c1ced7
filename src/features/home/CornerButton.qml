// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui
import Tavorin.Ui.Access
import Tavorin.Ui.Render

// A round 40 px button of the home screen's top corner, a small floating action button in the
// app's blue with a white icon. Its text is not drawn: it is the tooltip and what a screen reader
// says, so it names where the button goes.
AbstractButton {
    id: root

    property string iconName
    readonly property real box: 40

    width: root.box
    height: root.box
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    ToolTip.visible: root.hovered || (root.activeFocus && FocusMarks.shown)
    ToolTip.text: root.text
    ToolTip.delay: 500
    Accessible.name: root.text
    Accessible.role: Accessible.Button

    // A screen reader's "Press", listed once (see ElevatedButton).
    function accessiblePressAction() {
        ButtonPress.press(root)
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            radius: width / 2
            blur: 6
            offsetY: 3
            color: Qt.rgba(0, 0, 0, 0.3)
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: root.down ? Colors.actionPressed : root.hovered ? Colors.actionStrong : Colors.action
        }

        FocusRing {
            shown: root.activeFocus
            radius: width / 2
        }
    }

    padding: 0
    contentItem: Item {
        MaterialIcon {
            anchors.centerIn: parent
            name: root.iconName
            size: root.box * 0.8
            color: Colors.onColor
        }
    }
}
