// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound
import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// A worked position's bits in a row of small boxes, which a screen reader reads digit by digit:
// "0 1 0 1 0.".
Row {
    id: root

    required property list<int> bits

    Accessible.role: Accessible.StaticText
    Accessible.name: LessonSpeech.sentence([SpokenForm.binary(LessonMath.bitString(root.bits))])

    Repeater {
        model: root.bits

        SmallBitBox {
            required property int modelData

            value: modelData
            on: modelData === 1
        }
    }
}
