// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// The big title at the top of a screen that has no card around its title (the history, the
// chart): centred, in the display size, and in a narrow window a long title shrinks to fit the
// width, down to the title size, rather than run off the window's sides.
ReadingText {
    id: root

    y: 50
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: parent ? Math.min(root.implicitWidth, parent.width - 32) : root.implicitWidth
    horizontalAlignment: Text.AlignHCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Type.title
    color: Colors.heading
    font.pixelSize: Type.display
    font.bold: true
    Accessible.role: Accessible.Heading
}
