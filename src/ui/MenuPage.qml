// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick

// The layout of the learning and practice menus: a heading over a column of large entries on
// the patterned backdrop, a footer under them, and a back arrow that returns at once. Every menu
// keeps the footer's room, used or not, so that the heading and the entries stand in the same
// place on each of them. In a window too short for the roomy sizes, the entries and the gaps
// are smaller.
ScreenPage {
    id: root

    property string title
    default property alias entries: column.data
    // What stands under the entries, centred: the practice menu's Reset.
    property alias footer: footerSlot.data
    // The tighter sizes, where the roomy ones would not fit the window.
    readonly property bool compact: root.height < 20 + heading.height + 75 + root._entryCount * 120
                                    + footerSlot.height + 40 + root.noticeSpace
    readonly property real entryHeight: root.compact ? 84 : 100

    property int _entryCount

    screenTitle: root.title

    Backdrop {
        anchors.fill: parent
    }

    // Under the heading, pushing the entries down.
    noticeY: column.y + heading.height + column.spacing - flickable.contentY

    Flickable {
        id: flickable

        anchors.fill: parent
        contentHeight: footerSlot.y + footerSlot.height + 20
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Centred, with the footer, in a window taller than the menu.
        Column {
            id: column

            objectName: "menuColumn"
            x: (parent.width - width) / 2
            y: Math.max(20, (root.height - height - column.spacing - footerSlot.height) / 2)
            width: Sizes.column(parent.width, Sizes.maxButtons)
            spacing: root.compact ? 12 : 20

            ReadingText {
                id: heading

                objectName: "menuHeading"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.title
                color: Colors.heading
                font.pixelSize: Type.hero
                font.bold: true
                Accessible.role: Accessible.Heading
            }

            // Together with the column's spacing, 75 between the heading and the first entry
            // (24 in the tighter sizes).
            Item {
                width: 1
                height: (root.compact ? 24 : 75) - column.spacing * 2 + root.noticeSpace
            }
        }

        Item {
            id: footerSlot

            x: column.x
            y: column.y + column.height + column.spacing
            width: column.width
            height: 40
        }
    }

    BackArrow {
        objectName: "backArrow"
        screen: root
    }

    Component.onCompleted: {
        // A list property is not iterable with for...of in this Qt version.
        for (let i = 0; i < column.children.length; ++i) {
            const entry = column.children[i] as MenuEntry
            if (!entry)
                continue
            ++root._entryCount
            entry.rowHeight = Qt.binding(() => root.entryHeight)
            entry.navigate.connect(route => root.navigator.pushNamed(route))
            if (root.firstFocus === null)
                root.firstFocus = entry
        }
    }
}
