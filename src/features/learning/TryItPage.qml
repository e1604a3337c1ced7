// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick

// The last page of every lesson: a question, its answer behind "Show answer", and the closing
// words. The lesson gives the instruction, the question display, the answer block and the
// closing sentence.
LessonPage {
    id: root

    required property string instruction
    required property string closingText
    property alias question: questionSlot.data
    property alias answer: reveal.answer

    PageTitle {
        text: qsTr("Try It Yourself!")
    }

    BodyText {
        text: root.instruction
    }

    Column {
        id: questionSlot

        width: parent.width
    }

    RevealArea {
        id: reveal

        lessonState: root.lessonState
    }

    ClosingPanel {
        text: root.closingText
    }
}
