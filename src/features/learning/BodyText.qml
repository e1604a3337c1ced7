// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls.Material
import Tavorin.Ui

// A paragraph of explanation on a lesson page, in the default text colour.
ReadingText {
    width: parent ? parent.width : implicitWidth
    wrapMode: Text.WordWrap
    color: Material.foreground
    font.pixelSize: Type.readingAt(Window.width)
    lineHeightMode: Text.FixedHeight
    lineHeight: font.pixelSize * 1.5
}
