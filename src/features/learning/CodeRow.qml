// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// A whole letter code as tiles: the three purple prefix digits, a gap, the five green position
// digits. A screen reader reads the two groups apart: "0 1 1, 1 0 0 1 0.".
Row {
    id: root

    // Digits, place values and sums read left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    required property string prefixDigits
    required property string positionDigits

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: LessonSpeech.sentence([SpokenForm.binary(root.prefixDigits),
                                            SpokenForm.binary(root.positionDigits)])

    DigitGroup {
        digits: root.prefixDigits
        prefix: true
    }

    DigitGroup {
        digits: root.positionDigits
        prefix: false
    }
}
