// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// The one keyboard-focus mark of Tavorin: a 2 px deep blue ring with a 2 px white halo around
// it, 2 px clear of the control it marks, so that it never reads as the control's border. On any ground one of the two stands out at least 3 to
// 1, against the control and against what surrounds it. Put it inside the control (or its
// background) and bind `shown` to the control's active focus: the ring shows only while the
// keyboard moved the focus last (see FocusMarks).
Item {
    id: root

    property bool shown
    // The control's corner radius; the ring follows it at its distance.
    property real radius

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -6
    // FocusMarks first: it starts watching the keys as the first ring is made, not as the first
    // control takes the focus, which would miss the key that moved it.
    visible: FocusMarks.shown && root.shown
    z: 100

    Rectangle {
        anchors.fill: parent
        radius: root.radius + 6
        color: "transparent"
        border.width: 2
        border.color: Colors.focusHalo
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: root.radius + 4
        color: "transparent"
        border.width: 2
        border.color: Colors.focusRing
    }
}
