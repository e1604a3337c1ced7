// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound
import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// Digits in square tiles, wrapping onto further lines when the width runs out; every line is
// centred. A screen reader reads the digits as one sentence: "Digits: 0, 1.".
Column {
    id: root

    // Digits, place values and sums read left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    required property list<string> digits
    required property color fill
    required property color borderColor
    readonly property int perLine: Math.max(1, Math.floor((root.width + spacing) / (40 + spacing)))

    width: parent ? parent.width : implicitWidth
    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: LessonSpeech.digits(root.digits)

    Repeater {
        model: Math.ceil(root.digits.length / root.perLine)

        Row {
            id: line

            required property int index

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: root.spacing

            Repeater {
                model: root.digits.slice(line.index * root.perLine, (line.index + 1) * root.perLine)

                LabelBox {
                    required property string modelData

                    width: 40
                    height: 40
                    text: modelData
                    radius: Sizes.cornerMedium
                    color: root.fill
                    border.width: 1.5
                    border.color: root.borderColor
                    font.pixelSize: Type.reading
                    Accessible.ignored: true
                }
            }
        }
    }
}
