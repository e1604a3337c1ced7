// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// "Show answer" and the answer block it hides, cross-faded. The answer stays until the
// learner leaves the page; there is no way to hide it again.
Item {
    id: root

    required property LessonState lessonState
    default property alias answer: answerBlock.data
    readonly property bool shown: root.lessonState?.showAnswer ?? false

    width: parent ? parent.width : implicitWidth
    implicitHeight: root.shown ? answerBlock.implicitHeight : showButton.implicitHeight
    clip: true

    Behavior on implicitHeight {
        NumberAnimation {
            duration: 300
        }
    }

    ElevatedButton {
        id: showButton

        objectName: "showAnswerButton"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Show answer")
        fill: Colors.action
        radius: Sizes.cornerLarge
        elevation: 2
        leftPadding: 24
        rightPadding: 24
        topPadding: 12
        bottomPadding: 12
        opacity: root.shown ? 0 : 1
        visible: opacity > 0
        enabled: !root.shown
        // The answer takes the keys from the button that hides itself, and a screen reader
        // speaks it as it does.
        onClicked: {
            root.lessonState?.revealAnswer()
            answerBlock.forceActiveFocus(Qt.OtherFocusReason)
        }

        contentItem: Row {
            spacing: 8

            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "visibility"
                size: 20
                color: Colors.onColor
            }

            QuietText {
                anchors.verticalCenter: parent.verticalCenter
                text: showButton.text
                color: Colors.onColor
                font.pixelSize: Type.reading
                font.weight: Font.DemiBold
            }
        }

        Behavior on opacity {
            NumberAnimation {
                duration: 300
            }
        }
    }

    // Inside the area, which clips: drawn just within the answer's edge.
    Item {
        x: answerBlock.x + 4
        y: answerBlock.y + 4
        width: answerBlock.width - 8
        height: answerBlock.height - 8

        FocusRing {
            shown: answerBlock.activeFocus
            radius: Sizes.cornerMedium
        }
    }

    Column {
        id: answerBlock

        objectName: "answerBlock"
        width: parent.width
        opacity: root.shown ? 1 : 0
        visible: root.shown || opacity > 0
        // Hidden as the learner leaves the page, it keeps its stop until the focus has gone: Qt
        // takes no stop away from the item that has the focus.
        activeFocusOnTab: root.shown || activeFocus
        // A pane named "Answer": a screen reader that comes to it reads the texts inside.
        Accessible.role: Accessible.Pane
        Accessible.name: qsTr("Answer")
        Accessible.focusable: true

        Behavior on opacity {
            NumberAnimation {
                duration: 300
            }
        }
    }
}
