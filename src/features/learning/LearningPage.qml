// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// The menu of the four lessons. It reads no progress: it looks the same whatever has been
// completed.
MenuPage {
    objectName: "LearningPage"
    title: qsTr("Learning")

    MenuEntry {
        objectName: "binaryToDecimal"
        text: qsTr("Binary to Decimal")
        route: "learning_binary_to_decimal"
    }

    MenuEntry {
        objectName: "binaryToText"
        text: qsTr("Binary to Text")
        route: "learning_binary_to_text"
    }

    MenuEntry {
        objectName: "decimalToBinary"
        text: qsTr("Decimal to Binary")
        route: "learning_decimal_to_binary"
    }

    MenuEntry {
        objectName: "textToBinary"
        text: qsTr("Text to Binary")
        route: "learning_text_to_binary"
    }
}
