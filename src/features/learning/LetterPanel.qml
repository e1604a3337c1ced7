// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui

// A panel or chip of the letter lessons: shade 50 fill and shade 200 border of one colour,
// sized to what it holds.
Pane {
    id: root

    required property color fill
    required property color edge

    padding: 12
    background: Rectangle {
        radius: Sizes.cornerLarge
        color: root.fill
        border.width: 1
        border.color: root.edge
    }
}
