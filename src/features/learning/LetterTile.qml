// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// A tile of the letter lessons: a shade 100 fill, a 1.5-wide shade 400 border and bold shade
// 800 text of one colour. The row around a tile says its text, with the tiles beside it.
LabelBox {
    id: root

    required property color fill
    required property color edge
    required property color ink

    radius: Sizes.cornerMedium
    color: root.fill
    border.width: 1.5
    border.color: root.edge
    textColor: root.ink
    Accessible.ignored: true
}
