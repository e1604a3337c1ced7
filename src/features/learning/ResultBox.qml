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
    radius: 12
    color: Colors.green50
    border.width: 1
    border.color: Colors.green300
    textColor: Colors.green800
    font.pixelSize: 24
    Accessible.name: LessonSpeech.sentence([SpokenText.words(root.text, Text.PlainText)])
}
