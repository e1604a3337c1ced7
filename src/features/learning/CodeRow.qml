// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick

// A whole letter code as tiles: the three purple prefix digits, a gap, the five green position
// digits.
Row {
    id: root

    // Digits, place values and sums read left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    required property string prefixDigits
    required property string positionDigits

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    spacing: 8

    DigitGroup {
        digits: root.prefixDigits
        prefix: true
    }

    DigitGroup {
        digits: root.positionDigits
        prefix: false
    }
}
