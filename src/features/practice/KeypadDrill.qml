// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavorin.Ui

// The drills answered in binary on the on-screen keypad: the question card, the digits entered
// so far, a backspace key and the two keys "0" and "1". The keys stay usable while the feedback
// panel is shown; they edit the answer but leave the verdict as it is.
DrillFrame {
    id: root

    // Codes of eight digits read as two groups of four, a wider gap between them.
    property bool groupsOfFour: false
    // The keys' row: two keys at most 96 wide, each in its half; no wider than at the smallest
    // window, so that the keys stay together in a big one.
    readonly property real _keysWidth: Math.min(root.columnWidth, 360)

    answerItem: boxes
    answerFocus: key0.key
    answerStops: [key0.key, key1.key, backspace]
    give: 96 / 0.8 - 64

    // A key changes the digits in the boxes, away from the focus: a screen reader is told what
    // the answer is now, once ("0 0 1"; the key's own name is not said again).
    function _enter(digit: string) {
        if (root.drill.appendDigit(digit))
            root.announce(root.drill.spokenAnswer)
        else
            root.announce(qsTr("Only 8 digits fit"))
    }

    function _erase() {
        if (root.drill.removeLastDigit() !== "")
            //: What is left of the answer once its last digit is erased.
            root.announce(root.drill.hasAnswer ? root.drill.spokenAnswer : qsTr("empty"))
    }

    // The keys are named by their digits, so the question is told as the drill opens, and with
    // each new question.
    announceNextQuestion: true
    StackView.onActivated: root.announce(root.drill.spokenQuestion)

    // The keyboard's 0, 1 and Backspace work the keypad too.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_0 || event.key === Qt.Key_1)
            root._enter(event.key === Qt.Key_0 ? "0" : "1")
        else if (event.key === Qt.Key_Backspace)
            root._erase()
        else
            return
        event.accepted = true
    }

    // In the card's top margin: the card stays where it was without the line.
    StreakLine {
        id: streakLine

        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 80 - streakLine.implicitHeight - 12
        drill: root.drill
    }

    QuestionCard {
        objectName: "questionCard"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 12
        text: root.drill.question
        spokenText: root.drill.spokenCard
    }

    Item {
        Layout.fillHeight: true
    }

    DigitBoxes {
        id: boxes

        Layout.alignment: Qt.AlignHCenter
        drill: root.drill
        groupGap: root.groupsOfFour ? 12 : 0
    }

    // At the right end of the keys' row.
    Item {
        Layout.fillWidth: true
        Layout.topMargin: 24
        implicitHeight: backspace.height

        ElevatedButton {
            id: backspace

            objectName: "backspaceButton"
            x: (parent.width + root._keysWidth) / 2 - width
            radius: Sizes.cornerMedium
            elevation: 2
            leftPadding: 16
            rightPadding: 16
            topPadding: 12
            bottomPadding: 12
            focusPolicy: Qt.TabFocus
            Accessible.name: qsTr("Backspace")
            onClicked: root._erase()

            contentItem: MaterialIcon {
                name: "backspace"
                size: 24
                color: Colors.actionStrong
            }
        }
    }

    RowLayout {
        id: keys

        // 0 then 1, as the digits are written, in every language.
        LayoutMirroring.enabled: false
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: root._keysWidth
        Layout.topMargin: 8
        // 120 tall (keys 96 wide) where there is room; lower, down to 64, where there is not,
        // as above the feedback panel.
        Layout.preferredHeight: 96 / 0.8
        Layout.minimumHeight: 64
        Layout.maximumHeight: 96 / 0.8
        Layout.fillHeight: true
        spacing: 20

        // After the keys, Tab goes to "Check" (or Continue); the arrow keys go from key to key.
        BinaryButton {
            id: key0

            Layout.fillWidth: true
            Layout.fillHeight: true
            digit: "0"
            nextTab: root.nextStop
            neighbour: key1.key
            onEntered: digit => root._enter(digit)
        }

        BinaryButton {
            id: key1

            Layout.fillWidth: true
            Layout.fillHeight: true
            digit: "1"
            nextTab: root.nextStop
            neighbour: key0.key
            onEntered: digit => root._enter(digit)
        }
    }

    Item {
        Layout.fillHeight: true
    }
}
