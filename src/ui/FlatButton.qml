// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui.Access

// A text button without a ground of its own, with an optional icon before its label (or after it,
// as a chevron that points on): the dismissing button of a dialog, or a quiet action on a screen. Hover and press tint it in its
// label's colour.
Button {
    id: root

    property color labelColor: Colors.action
    property string iconName
    property bool iconAfterLabel: false
    property real labelSize: Type.body
    property real radius: Sizes.cornerMedium
    // What a screen reader calls the button, where its label alone would be unclear: a lesson's
    // "Back" is "Previous page".
    property string spokenName: root.text

    flat: true
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    padding: 12
    topPadding: 8
    bottomPadding: 8
    focusPolicy: Qt.StrongFocus
    Accessible.name: root.spokenName

    // A screen reader's "Press", listed once (see ElevatedButton).
    function accessiblePressAction() {
        ButtonPress.press(root)
    }

    background: Item {
        implicitWidth: 64
        implicitHeight: 40

        StateLayer {
            control: root
            radius: root.radius
            tint: root.labelColor
        }

        FocusRing {
            shown: root.activeFocus
            radius: root.radius
        }
    }

    contentItem: Row {
        spacing: 8
        // After the label, the icon leads from the far end.
        layoutDirection: root.iconAfterLabel ? Qt.RightToLeft : Qt.LeftToRight

        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconName !== ""
            name: root.iconName
            size: root.labelSize
            color: root.labelColor
        }

        Label {
            visible: root.spokenName === root.text
            text: root.text
            color: root.labelColor
            font.pixelSize: root.labelSize
        }

        // The button says this one in its own words.
        Label {
            visible: root.spokenName !== root.text
            text: root.text
            color: root.labelColor
            font.pixelSize: root.labelSize
            Accessible.ignored: true
        }
    }

    component Label: QuietText {
        anchors.verticalCenter: parent.verticalCenter
        font.weight: Font.Medium
        font.capitalization: Font.MixedCase
    }
}
