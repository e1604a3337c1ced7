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
        route: "learningbinarytodecimal"
    }

    MenuEntry {
        objectName: "binaryToText"
        text: qsTr("Binary to Text")
        route: "learningbinarytotext"
    }

    MenuEntry {
        objectName: "decimalToBinary"
        text: qsTr("Decimal to Binary")
        route: "learningdecimaltobinary"
    }

    MenuEntry {
        objectName: "textToBinary"
        text: qsTr("Text to Binary")
        route: "learningtexttobinary"
    }
}
