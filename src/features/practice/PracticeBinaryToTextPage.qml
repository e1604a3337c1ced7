// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Practice

// Read a letter's 8-digit code, type the letter.
TypedDrill {
    objectName: "PracticeBinaryToTextPage"
    screenTitle: qsTr("Binary to Text")
    drill: BinaryToTextDrillState {}
    answerHint: qsTr("Answer with a letter")
    fieldWidth: 210
    accepts: AnswerFilter.Letters
    inputMethodHints: Qt.ImhNone
    animateLineHeight: true
}
