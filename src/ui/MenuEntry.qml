// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick

// One large entry of a menu screen; the menu pushes its route when it is pressed. A subtitle, if
// any, stands under the label, and the label moves up to make room. A finished entry (a lesson
// done) shows a check mark at its end.
ElevatedButton {
    id: root

    required property string route
    property string subtitle
    property bool finished
    // The height the menu gives its entries.
    property real rowHeight: 100

    signal navigate(string route)

    width: parent ? parent.width : implicitWidth
    height: Math.max(root.rowHeight, implicitHeight)
    labelSize: Type.title
    elevation: 8
    bottomPadding: root.subtitle === "" ? 8 : 34
    // Room for the check mark on both sides, so that the label stays centred.
    leftPadding: root.finished ? 56 : 16
    rightPadding: root.finished ? 56 : 16
    Accessible.name: {
        //: A menu entry as a screen reader names it: its label, then the line under it.
        const name = root.subtitle === "" ? root.text
                                          : qsTr("%1, %2").arg(root.text).arg(root.subtitle)
        //: A lesson's entry on the learning menu once the lesson is finished: %1 is its name,
        //: as "Binary to Decimal, finished".
        return root.finished ? qsTr("%1, finished").arg(name) : name
    }
    onClicked: root.navigate(root.route)

    Text {
        objectName: "subtitle"
        visible: root.subtitle !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - root.bottomPadding
        text: root.subtitle
        // Grey 700 on white: a contrast of 6.2 to 1.
        color: Colors.textMuted
        font.pixelSize: Type.reading
    }

    MaterialIcon {
        objectName: "finishedMark"
        visible: root.finished
        // At the entry's end: its right, or its left in a right-to-left language.
        x: root.mirrored ? 20 : root.width - width - 20
        anchors.verticalCenter: parent.verticalCenter
        name: "check_circle"
        size: 28
        color: Colors.correct
    }
}
