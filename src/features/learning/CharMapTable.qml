// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound
import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// The start and the end of the ASCII table of letters, a row for each letter with its number and
// "..." for the letters left out between. A screen reader reads the table as one sentence:
// "ASCII codes: capital A is 65, capital B is 66, capital C is 67, ..., capital Z is 90.".
Column {
    id: root

    required property list<string> first
    required property list<string> last
    readonly property string gap: "..."

    // The letter's number in ASCII, which is its character code.
    function code(letter: string): int {
        return letter.charCodeAt(0)
    }

    width: parent ? parent.width : implicitWidth
    spacing: 16
    Accessible.role: Accessible.StaticText
    Accessible.name: {
        const entry = letter => LessonSpeech.letterCode(letter, root.code(letter))
        return LessonSpeech.asciiCodes(root.first.map(entry).concat([root.gap],
                                                                    root.last.map(entry)))
    }

    Repeater {
        model: root.first

        CharMapRow {
            required property string modelData

            letter: modelData
            code: root.code(modelData)
        }
    }

    QuietText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.gap
        color: Colors.grey700
        font.pixelSize: 20
    }

    Repeater {
        model: root.last

        CharMapRow {
            required property string modelData

            letter: modelData
            code: root.code(modelData)
        }
    }
}
