// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// A numbered step of a worked example: the blue number and title on the left, and the step's
// content under them, centred; in a card wide enough for both, the content stands beside the
// title instead, centred in the room to its right, so that a whole example fits a desktop
// window.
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

    Row {
        id: header

        y: root.sideBySide ? (root.height - header.height) / 2 : 0
        spacing: 10

        Rectangle {
            width: 28
            height: 28
            radius: 14
            color: Colors.blue700

            ReadingText {
                anchors.centerIn: parent
                text: root.number
                color: "white"
                font.pixelSize: 14
                font.bold: true
            }
        }

        ReadingText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: Colors.blue800
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }
    }

    Loader {
        id: contentLoader

        x: root._contentLeft + (root.width - root._contentLeft - contentLoader.width) / 2
        y: root.sideBySide ? (root.height - contentLoader.height) / 2 : header.height + 10
        sourceComponent: root.content
    }
}
