// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// One row of a chart table: the code in decimal, its character in a chip and its 8-digit
// binary form, on white or light blue stripes starting with white.
Rectangle {
    id: root

    required property int index
    required property int code
    required property string character
    required property string binary
    // The column names, which the current row says as the table takes the focus; empty once the
    // learner has moved in the table, so that they are not said again with every row.
    property string columnNames

    // Denser where the table is tall enough for 26 of them: a big window shows more of the chart.
    readonly property bool dense: root.ListView.view.height >= 26 * 29

    objectName: "chartRow"
    width: ListView.view.width
    height: cells.height + (root.dense ? 6 : 24)
    color: root.index % 2 === 0 ? Colors.surface : Colors.sunken
    // The current row holds the table's keyboard focus, so that a screen reader says each row the
    // keys move to.
    focus: root.ListView.isCurrentItem
    // A row given the focus from elsewhere (a screen reader's "set focus") becomes the current one.
    onActiveFocusChanged: {
        if (root.activeFocus)
            root.ListView.view.currentIndex = root.index
    }
    // A screen reader reads the row as one line: "66, capital B, 0 1 0 0 0 0 1 0".
    Accessible.role: Accessible.ListItem
    //: A row of the chart as a screen reader reads it: the decimal code, the character and the
    //: binary code, each as it is said.
    Accessible.name: qsTr("%1, %2, %3").arg(root.code).arg(SpokenForm.letter(root.character))
                                       .arg(SpokenForm.binary(root.binary))
    Accessible.description: root.ListView.isCurrentItem ? root.columnNames : ""
    Accessible.focusable: true

    // The ring of the current row, inside the row: the list clips what lies outside it.
    Item {
        anchors.fill: parent
        anchors.margins: 4

        FocusRing {
            shown: root.activeFocus
            radius: Sizes.cornerSmall
        }
    }

    Item {
        id: cells

        x: 8
        y: (root.height - height) / 2
        width: root.width - 16
        height: chip.height

        Text {
            objectName: "decText"
            width: cells.width * 2 / 7
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: root.code
            color: Colors.text
            font.pixelSize: Type.reading
            font.weight: Font.DemiBold
        }

        Rectangle {
            id: chip

            x: cells.width * 2 / 7
            width: cells.width * 2 / 7
            height: asciiText.height + (root.dense ? 2 : 8)
            radius: Sizes.cornerSmall
            color: Colors.sunken

            Text {
                id: asciiText

                objectName: "asciiText"
                x: 8
                y: (chip.height - height) / 2
                width: chip.width - 16
                horizontalAlignment: Text.AlignHCenter
                text: root.character
                color: Colors.ink
                font.pixelSize: Type.reading
                font.bold: true
            }
        }

        Text {
            objectName: "binaryText"
            x: cells.width * 4 / 7
            width: cells.width * 3 / 7
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: root.binary
            color: Colors.textMuted
            font.family: "monospace"
            font.pixelSize: Type.body
            font.weight: Font.Medium
            font.letterSpacing: 1.5
        }
    }
}
