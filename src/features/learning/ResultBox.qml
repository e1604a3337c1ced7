// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui
import Tavorin.Ui.Access
import Tavorin.Learning

// The centred box that states a result, one bold line in green (or another hue's shades), read as
// a sentence: "42 = 0 0 1 0 1 0 1 0.".
LabelBox {
    id: root

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    horizontalPadding: 24
    verticalPadding: 16
    radius: Sizes.cornerLarge
    color: Colors.binaryTint
    border.width: 1
    border.color: Colors.binaryTintEdge
    textColor: Colors.binary
    font.pixelSize: Type.title
    Accessible.name: LessonSpeech.sentence([SpokenText.words(root.text, Text.PlainText)])
}
