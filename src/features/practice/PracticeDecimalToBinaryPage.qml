// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Practice

// Read a decimal number, key it in binary.
KeypadDrill {
    objectName: "PracticeDecimalToBinaryPage"
    screenTitle: qsTr("Decimal to Binary")
    drill: DecimalToBinaryDrillState {}
}
