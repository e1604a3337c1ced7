// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick

// A dark translucent plate under white text that stands on the pale top of the backdrop, where
// white alone does not read. Put it inside the text, which it then lies beneath, or beside the
// group it sets off.
Rectangle {
    required property Item target

    anchors.fill: target
    anchors.leftMargin: -12
    anchors.rightMargin: -12
    anchors.topMargin: -3
    anchors.bottomMargin: -3
    z: -1
    radius: Math.min(height / 2, 12)
    color: Colors.scrim
}
