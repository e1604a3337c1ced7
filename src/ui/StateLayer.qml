// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Templates as T

// A control's hover and press tint, drawn in the control's own shape: 8 % of the tint while
// hovered, 16 % while pressed. (Material's ripple clips itself through a layer that the software
// renderer draws at the window's corner instead, so Tavorin's controls use this.) Put it inside
// the control's background.
Rectangle {
    id: root

    required property T.AbstractButton control
    property color tint: Qt.rgba(0.08, 0.4, 0.75, 1)

    objectName: "stateLayer"
    anchors.fill: parent
    color: root.tint
    opacity: root.control.down ? 0.16 : root.control.hovered ? 0.08 : 0
}
