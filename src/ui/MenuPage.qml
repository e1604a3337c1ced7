// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick

// The layout of the learning and practice menus: a heading over a column of large entries on
// the patterned backdrop, with a back arrow that returns at once.
ScreenPage {
    id: root

    property string title
    default property alias entries: column.data

    screenTitle: root.title

    Backdrop {
        anchors.fill: parent
    }

    // Under the heading, pushing the entries down.
    noticeY: column.y + heading.height + column.spacing - flickable.contentY

    Flickable {
        id: flickable

        anchors.fill: parent
        contentHeight: column.height + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Centred in a window taller than the menu.
        Column {
            id: column

            x: (parent.width - width) / 2
            y: Math.max(20, (root.height - height) / 2)
            width: Sizes.column(parent.width, Sizes.maxButtons)
            spacing: 20

            ReadingText {
                id: heading

                anchors.horizontalCenter: parent.horizontalCenter
                text: root.title
                color: Colors.heading
                font.pixelSize: Type.hero
                font.bold: true
                Accessible.role: Accessible.Heading
            }

            // Together with the column's spacing, 75 between the heading and the first entry.
            Item {
                width: 1
                height: 75 - column.spacing * 2 + root.noticeSpace
            }
        }
    }

    BackArrow {
        screen: root
    }

    Component.onCompleted: {
        // A list property is not iterable with for...of in this Qt version.
        for (let i = 0; i < column.children.length; ++i) {
            const entry = column.children[i] as MenuEntry
            if (!entry)
                continue
            entry.navigate.connect(route => root.navigator.pushNamed(route))
            if (root.firstFocus === null)
                root.firstFocus = entry
        }
    }
}
