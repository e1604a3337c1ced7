// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui
import Tavorin.Practice

// The drill's current and best run of right answers, above the question card: "Streak: 4 ·
// Best: 12". Read when the learner reaches it, never announced as it changes; a screen reader
// says it as a sentence of its own, "Streak 4, best 12.", before the question.
ReadingText {
    id: root

    required property DrillState drill

    objectName: "streakLine"
    text: root.drill.recordLine
    Accessible.name: root.drill.spokenRecordLine
    // Dark ink on the pale top of the gradient: blue 900 on green 100, 6.4 to 1.
    color: Colors.heading
    font.pixelSize: Type.reading
    font.weight: Font.Medium
}
