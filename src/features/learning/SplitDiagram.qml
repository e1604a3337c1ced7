// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// A letter code cut into its two groups: the purple case prefix and the green position, each
// with a caption (label above hint) exactly as wide as the group's tiles. A screen reader reads
// each group with its caption, one sentence after the other: "First 3 digits: 0 1 0, Upper or
// lowercase? Last 5 digits: 0 0 1 1 1, Position in alphabet".
Column {
    id: root

    // Digits, place values and sums read left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    required property string prefixDigits
    required property string prefixHint
    required property string prefixLabel
    required property string positionDigits
    required property string positionHint
    required property string positionLabel

    width: parent ? parent.width : implicitWidth
    Accessible.role: Accessible.StaticText
    Accessible.name: LessonSpeech.codeGroup(root.prefixLabel, root.prefixDigits, root.prefixHint)
                     + " "
                     + LessonSpeech.codeGroup(root.positionLabel, root.positionDigits,
                                              root.positionHint)

    component Caption: Column {
        id: caption

        required property string label
        required property string hint
        required property int digitCount
        required property bool prefix

        width: 38 * caption.digitCount

        QuietText {
            width: caption.width
            text: caption.label
            color: caption.prefix ? Colors.prefix : Colors.binary
            font.pixelSize: Type.caption
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        QuietText {
            width: caption.width
            visible: caption.hint !== ""
            text: caption.hint
            color: caption.prefix ? Colors.prefixSoft : Colors.binary
            font.pixelSize: Type.caption
            font.italic: !Language.rightToLeft // Arabic has no italic face
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }

    spacing: 6

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        DigitGroup {
            digits: root.prefixDigits
            prefix: true
        }

        DigitGroup {
            digits: root.positionDigits
            prefix: false
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Caption {
            objectName: "prefixCaption"
            label: root.prefixLabel
            hint: root.prefixHint
            digitCount: root.prefixDigits.length
            prefix: true
        }

        Caption {
            objectName: "positionCaption"
            label: root.positionLabel
            hint: root.positionHint
            digitCount: root.positionDigits.length
            prefix: false
        }
    }
}
