// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui
import Tavorin.Learning

// The menu of the four lessons, each with a check mark once it is finished.
MenuPage {
    objectName: "LearningPage"
    title: qsTr("Learning")
    // Back from a lesson, it may have been finished.
    StackView.onActivating: menuState.refresh()

    LearningMenuState {
        id: menuState
    }

    MenuEntry {
        objectName: "binaryToDecimal"
        text: qsTr("Binary to Decimal")
        route: "learning_binary_to_decimal"
        finished: menuState.binaryToDecimal
    }

    MenuEntry {
        objectName: "binaryToText"
        text: qsTr("Binary to Text")
        route: "learning_binary_to_text"
        finished: menuState.binaryToText
    }

    MenuEntry {
        objectName: "decimalToBinary"
        text: qsTr("Decimal to Binary")
        route: "learning_decimal_to_binary"
        finished: menuState.decimalToBinary
    }

    MenuEntry {
        objectName: "textToBinary"
        text: qsTr("Text to Binary")
        route: "learning_text_to_binary"
        finished: menuState.textToBinary
    }
}
