// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound
import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// A binary number as bit columns sharing the row's width equally; the place values follow the
// number of digits (eight digits: 128 ... 1). A screen reader reads the columns left to right
// as one sentence: "Place values and digits: 128: 0 OFF, ..., 1: 1 ON.".
Row {
    id: root

    // Digits, place values and sums read left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    required property list<int> digits
    property int form: BitColumn.LabelAbove
    // The word under each tile in the LabelAbove form, and none in the others.
    readonly property list<string> words: {
        const words = []
        if (root.form === BitColumn.LabelAbove) {
            for (let i = 0; i < root.digits.length; ++i)
                //: Under a binary digit: the digit is 1 (ON) or 0 (OFF), so its place value
                //: counts or not.
                words.push(root.digits[i] === 1 ? qsTr("ON") : qsTr("OFF"))
        }
        return words
    }

    width: parent ? parent.width : implicitWidth
    Accessible.role: Accessible.StaticText
    Accessible.name: LessonSpeech.bitColumns(root.digits, root.form !== BitColumn.ValueBelow,
                                             root.words)

    Repeater {
        model: root.digits.length

        BitColumn {
            required property int index

            width: root.width / root.digits.length
            placeValue: BinaryFormat.placeValues(root.digits.length)[index]
            isOn: root.digits[index] === 1
            form: root.form
            word: root.words[index] ?? ""
        }
    }
}
