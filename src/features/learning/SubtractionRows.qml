// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound
import QtQuick

// A worked example of the subtraction method, one row per place value, from three lists of
// equal length: the place values, whether each is ON, and what is left when it is reached.
Column {
    id: root

    // Digits, place values and sums read left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    required property list<int> placeValues
    required property list<bool> flagsOn
    required property list<int> remainders
    property real valueWidth: 42

    // A block of at most 440, centred in a wide card.
    width: parent ? Math.min(parent.width, 440) : implicitWidth
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    spacing: 6

    Repeater {
        model: root.placeValues.length

        SubtractionRow {
            required property int index

            placeValue: root.placeValues[index]
            isOn: root.flagsOn[index]
            remainder: root.remainders[index]
            valueWidth: root.valueWidth
        }
    }
}
