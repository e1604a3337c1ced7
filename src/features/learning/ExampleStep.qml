// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// A numbered step of a worked example: the blue number and title on the left, and the step's
// content under them, centred; in a card wide enough for both, the content stands beside the
// title instead, centred in the room to its right, so that a whole example fits a desktop
// window.
// A screen reader reads the number with the title, "Step 1: Check the prefix", and then the
// content: the step's reading element starts at the top of the step, above any content that is
// taller than the header, so a reader that goes down the page says the question before its
// answer.
Item {
    id: root

    required property string number
    required property string title
    default property Component content

    readonly property bool sideBySide: root.width >= header.implicitWidth + 24
                                                     + contentLoader.implicitWidth
    readonly property real _contentLeft: root.sideBySide ? header.implicitWidth + 24 : 0

    width: parent ? parent.width : implicitWidth
    implicitHeight: root.sideBySide ? Math.max(header.height, contentLoader.height)
                                    : header.height + 10 + contentLoader.height

    // From the top of the step down to the header's foot, wherever the header stands in it.
    Item {
        objectName: "stepHeading"
        width: header.width
        height: header.y + header.height
        Accessible.role: Accessible.StaticText
        Accessible.name: LessonSpeech.step(root.number, root.title)

        Row {
            id: header

            y: root.sideBySide ? (root.height - header.height) / 2 : 0
            spacing: 10

            Rectangle {
                width: 28
                height: 28
                radius: Sizes.cornerLarge
                color: Colors.heading

                QuietText {
                    anchors.centerIn: parent
                    text: root.number
                    color: Colors.onColor
                    font.pixelSize: Type.body
                    font.bold: true
                }
            }

            QuietText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                color: Colors.heading
                font.pixelSize: Type.reading
                font.weight: Font.DemiBold
            }
        }
    }

    Loader {
        id: contentLoader

        x: root._contentLeft + (root.width - root._contentLeft - contentLoader.width) / 2
        y: root.sideBySide ? (root.height - contentLoader.height) / 2 : header.height + 10
        sourceComponent: root.content
    }
}
