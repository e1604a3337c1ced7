// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound
import QtQuick

// One group of a letter code as split-digit tiles: the prefix in purple or the position in
// green.
Row {
    id: group

    // Digits, place values and sums read left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    required property string digits
    required property bool prefix

    Repeater {
        model: group.digits.split("")

        SplitDigit {
            required property string modelData

            digit: modelData
            prefix: group.prefix
        }
    }
}
