// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavorin.Ui
import Tavorin.Ui.Access
import Tavorin.Ui.Render

// One card of the history list. An open section shows its symbol and title; a locked one only
// its number, behind a lock.
AbstractButton {
    id: root

    required property int sectionNumber
    required property string title
    required property string symbol
    required property bool unlocked

    padding: 16
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: root.unlocked ? qsTr("Section %1: %2").arg(root.sectionNumber).arg(root.title)
                                   : qsTr("Section %1, locked").arg(root.sectionNumber)

    // A screen reader's "Press", listed once (see ElevatedButton).
    function accessiblePressAction() {
        ButtonPress.press(root)
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            visible: root.unlocked
            radius: Sizes.cornerLarge
            blur: 8
            offsetY: 3
            color: Qt.rgba(0, 0, 0, 0.15)
        }

        Rectangle {
            anchors.fill: parent
            radius: Sizes.cornerLarge
            // A locked card on a solid grey ground, so that the moving digits behind it do not
            // show through.
            color: root.unlocked ? Colors.surface : Colors.lockedSurface
        }

        StateLayer {
            control: root
            radius: Sizes.cornerLarge
        }

        FocusRing {
            shown: root.activeFocus
            radius: Sizes.cornerLarge
        }
    }

    contentItem: RowLayout {
        spacing: 14

        Rectangle {
            objectName: "badge"
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            radius: width / 2
            color: root.unlocked ? Colors.action : Colors.lock

            MaterialIcon {
                anchors.centerIn: parent
                name: root.unlocked ? root.symbol : "lock"
                size: root.unlocked ? 22 : 20
                color: Colors.onColor
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                objectName: "sectionNumber"
                Layout.fillWidth: true
                text: qsTr("Section %1").arg(root.sectionNumber)
                color: root.unlocked ? Colors.action : Colors.lock
                font.pixelSize: Type.caption
                font.weight: Font.DemiBold
            }

            ReadingText {
                objectName: "sectionTitle"
                Layout.fillWidth: true
                text: root.unlocked ? root.title : "???"
                // An open card says its title in its name; a locked one hides it behind "???".
                Accessible.ignored: root.unlocked
                color: root.unlocked ? Colors.actionStrong : Colors.lock
                font.pixelSize: Type.reading
                font.bold: true
                wrapMode: Text.WordWrap
            }
        }

        MaterialIcon {
            objectName: "trailingIcon"
            name: !root.unlocked ? "lock_outline"
                  : root.LayoutMirroring.enabled ? "chevron_left" : "chevron_right"
            size: 26
            color: root.unlocked ? Colors.action : Colors.lock
        }
    }
}
