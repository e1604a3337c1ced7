// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui.Render

// The green backdrop behind every screen: a vertical gradient and, on most screens, the faint
// field of binary digits.
Item {
    id: root

    property bool showPattern: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Colors.backdropTop }
            GradientStop { position: 1.0; color: Colors.backdropBottom }
        }
    }

    BinaryPatternPainter {
        anchors.fill: parent
        visible: root.showPattern
        seed: 42
    }
}
