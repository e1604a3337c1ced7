// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound
import QtQuick
import Tavorin.Ui

// A binary number as bit columns sharing the row's width equally; the place values follow the
// number of digits (eight digits: 128 ... 1).
Row {
    id: root

    // Digits, place values and sums read left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    required property list<int> digits
    property int form: BitColumn.LabelAbove

    width: parent ? parent.width : implicitWidth

    Repeater {
        model: root.digits.length

        BitColumn {
            required property int index

            width: root.width / root.digits.length
            placeValue: BinaryFormat.placeValues(root.digits.length)[index]
            isOn: root.digits[index] === 1
            form: root.form
        }
    }
}
