// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// The heading of a lesson page.
ReadingText {
    width: parent ? parent.width : implicitWidth
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    color: Colors.heading
    font.pixelSize: Type.title
    font.bold: true
    Accessible.role: Accessible.Heading
}
