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
    // The keys' height where there is room; they are 0.8 times as wide as tall.
    readonly property real _keyHeight: 96 / 0.8
    // The keypad's width: two keys and the 20 between them.
    readonly property real _keyWidth: Math.round(keys.height * 0.8)
    readonly property real _keypadWidth: root._keyWidth * 2 + 20

    answerItem: boxes
    answerFocus: key0.key
    answerStops: [key0.key, key1.key, backspace]
    // The keys go down to 64 tall, the gaps above the question and above backspace narrow.
    give: root._keyHeight - 64 + (80 - 12 - streakLine.implicitHeight - 8) + (24 - 8)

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

    // In the card's top margin: the card stays where it was without the line. Where the height is
    // short, as above the feedback panel, the margin narrows to the line and 8 px above it.
    Item {
        Layout.fillWidth: true
        // Filling, so that it narrows between its minimum and maximum; it grows no further.
        Layout.fillHeight: true
        Layout.preferredHeight: 80 - 12
        Layout.minimumHeight: streakLine.implicitHeight + 8
        Layout.maximumHeight: 80 - 12

        StreakLine {
            id: streakLine

            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            drill: root.drill
        }
    }

    QuestionCard {
        objectName: "questionCard"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 12
        text: root.drill.question
        spokenText: root.drill.spokenCard
    }

    // At least 8 px between the question and the answer.
    Item {
        Layout.fillHeight: true
        Layout.minimumHeight: 8
    }

    DigitBoxes {
        id: boxes

        Layout.alignment: Qt.AlignHCenter
        drill: root.drill
        groupGap: root.groupsOfFour ? 12 : 0
    }

    // 24 px above backspace, 8 where the height is short.
    Item {
        Layout.fillHeight: true
        Layout.preferredHeight: 24
        Layout.minimumHeight: 8
        Layout.maximumHeight: 24
    }

    // Over the "1": its right edge on the key's.
    Item {
        Layout.fillWidth: true
        implicitHeight: backspace.height

        ElevatedButton {
            id: backspace

            objectName: "backspaceButton"
            x: Math.round((parent.width + root._keypadWidth) / 2) - width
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

    // The two keys side by side, 20 apart, centred: 0 then 1, as the digits are written, in every
    // language. 120 tall (keys 96 wide) where there is room; lower, down to 64, where there is
    // not, as above the feedback panel.
    Item {
        id: keys

        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.preferredHeight: root._keyHeight
        Layout.minimumHeight: 64
        Layout.maximumHeight: root._keyHeight
        Layout.fillHeight: true

        // After the keys, Tab goes to "Check" (or Continue); the arrow keys go from key to key.
        BinaryButton {
            id: key0

            x: Math.round((keys.width - root._keypadWidth) / 2)
            width: root._keyWidth
            height: keys.height
            digit: "0"
            nextTab: root.nextStop
            neighbour: key1.key
            onEntered: digit => root._enter(digit)
        }

        BinaryButton {
            id: key1

            x: key0.x + key0.width + 20
            width: root._keyWidth
            height: keys.height
            digit: "1"
            nextTab: root.nextStop
            neighbour: key0.key
            onEntered: digit => root._enter(digit)
        }
    }

    // As tall as the gap above the answer by preference: the free height is shared by the
    // preferred ones.
    Item {
        Layout.fillHeight: true
        Layout.preferredHeight: 8
    }
}
