// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Practice

// Read a binary number, type its decimal value.
TypedDrill {
    objectName: "PracticeBinaryToDecimalPage"
    screenTitle: qsTr("Binary to Decimal")
    drill: BinaryToDecimalDrillState {}
    answerHint: qsTr("Answer in Decimal")
    accepts: AnswerFilter.Digits
    inputMethodHints: Qt.ImhDigitsOnly
}
