// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Practice

// See a letter, key its 8-digit code in binary.
KeypadDrill {
    objectName: "PracticeTextToBinaryPage"
    screenTitle: qsTr("Text to Binary")
    groupsOfFour: true
    drill: TextToBinaryDrillState {}
}
