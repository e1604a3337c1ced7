// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound
import QtQuick
import Tavorin.Ui

// One dot per page; the dot of the page on show is wide and opaque.
Row {
    id: root

    required property int count
    required property int current

    leftPadding: 4
    rightPadding: 4
    spacing: 8
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTr("Page %1 of %2").arg(root.current + 1).arg(root.count)

    Repeater {
        model: root.count

        Rectangle {
            required property int index
            readonly property bool active: index === root.current

            width: active ? 24 : 8
            height: 8
            radius: Sizes.cornerSmall
            color: active ? Colors.onColor : Colors.onColorMuted

            Behavior on width {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.Linear
                }
            }
            Behavior on color {
                ColorAnimation {
                    duration: 200
                    easing.type: Easing.Linear
                }
            }
        }
    }
}
