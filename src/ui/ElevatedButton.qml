// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tavorin.Ui.Access
import Tavorin.Ui.Render

// A raised Material button with a white ground and a coloured label, shown exactly as written.
Button {
    id: root

    property color fill: Colors.surface
    property color labelColor: Colors.actionStrong
    property real labelSize: Type.title
    property real radius: Sizes.cornerMedium
    property int elevation: 8

    // Material's buttons draw their ground 6 in from the top and bottom; these fill their box.
    topInset: 0
    bottomInset: 0
    padding: 16
    topPadding: 8
    bottomPadding: 8
    focusPolicy: Qt.StrongFocus
    Accessible.name: root.text

    // A screen reader's "Press", listed once: Qt lists it for every button and calls this
    // function for it, where a handler of Accessible.pressAction would list it a second time.
    function accessiblePressAction() {
        ButtonPress.press(root)
    }

    contentItem: Text {
        text: root.text
        color: root.labelColor
        font.pixelSize: root.labelSize
        font.bold: true
        font.capitalization: Font.MixedCase
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        implicitWidth: 64
        implicitHeight: 36

        SoftShadow {
            anchors.fill: parent
            radius: root.radius
            blur: root.elevation * 1.5
            offsetY: root.elevation / 2
            color: Qt.rgba(0, 0, 0, 0.24)
            visible: root.elevation > 0
        }

        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: root.fill
        }

        StateLayer {
            control: root
            radius: root.radius
        }

        FocusRing {
            shown: root.activeFocus
            radius: root.radius
        }
    }
}
