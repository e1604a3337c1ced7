// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick

// The one keyboard-focus mark of Tavorin: a 2 px deep blue ring with a 2 px white halo around
// it, just outside the control it marks. On any ground one of the two stands out at least 3 to
// 1, against the control and against what surrounds it. Put it inside the control (or its
// background) and bind `shown` to the control's visual focus.
Item {
    id: root

    property bool shown
    // The control's corner radius; the ring follows it at its distance.
    property real radius

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -4
    visible: root.shown
    z: 100

    Rectangle {
        anchors.fill: parent
        radius: root.radius + 4
        color: "transparent"
        border.width: 2
        border.color: "white"
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: root.radius + 2
        color: "transparent"
        border.width: 2
        border.color: Colors.focusRing
    }
}
