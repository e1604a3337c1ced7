// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Templates as T

// A control's hover and press tint, drawn in the control's own shape: 18 % of the tint while
// hovered, 30 % while pressed, so that hovering a white card changes it at least 1.2 to 1. (Material's ripple clips itself through a layer that the software
// renderer draws at the window's corner instead, so Tavorin's controls use this.) Put it inside
// the control's background.
Rectangle {
    id: root

    required property T.AbstractButton control
    property color tint: Colors.action

    objectName: "stateLayer"
    anchors.fill: parent
    color: root.tint
    opacity: root.control.down ? 0.3 : root.control.hovered ? 0.18 : 0
}
