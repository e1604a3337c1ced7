// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick

// One large entry of a menu screen; the menu pushes its route when it is pressed. A subtitle, if
// any, stands under the label, and the label moves up to make room.
ElevatedButton {
    id: root

    required property string route
    property string subtitle

    signal navigate(string route)

    width: parent ? parent.width : implicitWidth
    height: Math.max(100, implicitHeight)
    labelSize: Type.title
    elevation: 8
    bottomPadding: root.subtitle === "" ? 8 : 34
    //: A menu entry as a screen reader names it: its label, then the line under it.
    Accessible.name: root.subtitle === "" ? root.text
                                          : qsTr("%1, %2").arg(root.text).arg(root.subtitle)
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
}
