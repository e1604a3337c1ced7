// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// A worked position: its five bits, the position they make, its letter and a note such as
// "(6th letter)". On a narrow card the row wraps before the note; on a wide one the panels stand
// as one centred block, as wide as the longest of them needs. A screen reader reads the row as one
// sentence: "0 0 1 1 0 → 6 → capital F (6th letter).".
LetterPanel {
    id: root

    required property letterExample example

    width: parent ? Math.min(parent.width, 400) : implicitWidth
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    fill: Colors.panel
    edge: Colors.panelEdge

    component Arrow: LetterArrow {
        anchors.verticalCenter: undefined
        height: 28
    }

    Flow {
        width: parent.width
        spacing: 8
        Accessible.role: Accessible.StaticText
        Accessible.name: LessonSpeech.sentence([LessonSpeech.becomes(
                             LessonSpeech.becomes(SpokenForm.binary(LessonMath.bitString(
                                                                        root.example.bits)),
                                                  String(root.example.pos)),
                             SpokenForm.letter(root.example.letter) + " "
                             + root.example.note.trim())])

        Row {
            spacing: 4

            Repeater {
                model: root.example.bits

                DigitTile {
                    required property int modelData

                    width: 28
                    height: 28
                    isOn: modelData === 1
                    font.pixelSize: Type.body
                }
            }
        }

        Arrow {}

        QuietText {
            height: 28
            verticalAlignment: Text.AlignVCenter
            text: String(root.example.pos)
            color: Colors.decimal
            font.pixelSize: Type.reading
            font.bold: true
        }

        Arrow {}

        QuietText {
            height: 28
            verticalAlignment: Text.AlignVCenter
            text: root.example.letter
            color: Colors.ink
            font.pixelSize: Type.subtitle
            font.bold: true
        }

        // Two blanks set the note off from the letter. A note that wraps onto a line of its own
        // starts at the edge instead; it keeps its width, so the wrapping does not change.
        QuietText {
            objectName: "note"
            width: noteMetrics.advanceWidth
            height: 28
            verticalAlignment: Text.AlignVCenter
            text: x === 0 ? root.example.note.trim() : root.example.note
            color: Colors.textMuted
            font.pixelSize: Type.caption

            TextMetrics {
                id: noteMetrics

                font.pixelSize: Type.caption
                text: root.example.note
            }
        }
    }
}
