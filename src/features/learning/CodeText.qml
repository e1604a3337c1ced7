// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// Binary digits written as running text: bold, in the monospace family.
ReadingText {
    font.family: "monospace"
    font.pixelSize: Type.reading
    font.bold: true
}
