// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound
import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// The start and the end of the ASCII table of letters, a row for each letter with its number and
// "..." for the letters left out between. A screen reader reads the table as one sentence:
// "ASCII codes: capital A is 65, capital B is 66, capital C is 67, ..., capital Z is 90.". A
// letter's number in ASCII is its character code.
Column {
    id: root

    required property list<string> first
    required property list<string> last
    readonly property string gap: "..."

    width: parent ? parent.width : implicitWidth
    spacing: 16
    Accessible.role: Accessible.StaticText
    Accessible.name: {
        const entries = []
        for (let i = 0; i < root.first.length; ++i)
            entries.push(LessonSpeech.letterCode(root.first[i], root.first[i].charCodeAt(0)))
        entries.push(root.gap)
        for (let i = 0; i < root.last.length; ++i)
            entries.push(LessonSpeech.letterCode(root.last[i], root.last[i].charCodeAt(0)))
        return LessonSpeech.asciiCodes(entries)
    }

    Repeater {
        model: root.first

        CharMapRow {
            required property string modelData

            letter: modelData
            code: modelData.charCodeAt(0)
        }
    }

    QuietText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.gap
        color: Colors.textMuted
        font.pixelSize: Type.subtitle
    }

    Repeater {
        model: root.last

        CharMapRow {
            required property string modelData

            letter: modelData
            code: modelData.charCodeAt(0)
        }
    }
}
