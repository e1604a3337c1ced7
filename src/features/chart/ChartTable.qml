// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tavorin.Ui
import Tavorin.Ui.Render
import Tavorin.Chart

// One tab's table card: a blue header band over the zebra-striped rows of the group, which are
// built only as they scroll into view. The keys move a current row, which holds the keyboard
// focus and stays in view.
Item {
    id: root

    // Decimal, ASCII, binary from the left in every language: the rows are laid out by hand and
    // the header must stay over them.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    required property string label
    required property ChartEntryModel entries
    // The column names as a screen reader says them, with the first row it hears in the table.
    required property string columnNames

    readonly property alias list: list

    // Whether the current row has moved since the table took the focus.
    property bool _moved

    // Up and Down move one row, Page Up and Page Down a card of rows, Home and End to the first
    // and the last. Other keys are left to the screen.
    function _moveByKey(event: KeyEvent) {
        const last = list.count - 1
        const page = Math.max(1, Math.floor(list.height / (list.currentItem?.height ?? list.height)))
        let target
        switch (event.key) {
        case Qt.Key_Up:
            target = list.currentIndex - 1
            break
        case Qt.Key_Down:
            target = list.currentIndex + 1
            break
        case Qt.Key_PageUp:
            target = list.currentIndex - page
            break
        case Qt.Key_PageDown:
            target = list.currentIndex + page
            break
        case Qt.Key_Home:
            target = 0
            break
        case Qt.Key_End:
            target = last
            break
        default:
            event.accepted = false
            return
        }
        event.accepted = true
        target = Math.max(0, Math.min(last, target))
        if (target === list.currentIndex)
            return
        root._moved = true
        list.positionViewAtIndex(target, ListView.Contain)
        list.currentIndex = target
    }

    objectName: "chartTable"

    // A column title, sharing the header's width in sevenths like the cells of the rows.
    component ColumnTitle: ReadingText {
        property int share

        width: parent.width * share / 7
        horizontalAlignment: Text.AlignHCenter
        color: Colors.surface
        font.pixelSize: Type.body
        font.bold: true
        font.letterSpacing: 1.0
    }

    Item {
        id: card

        objectName: "tableCard"
        x: (root.width - width) / 2
        width: Math.min(root.width - 32, Sizes.maxCard)
        height: root.height

        SoftShadow {
            anchors.fill: parent
            radius: Sizes.cornerLarge
            blur: 10
            offsetY: 4
            color: Qt.rgba(0, 0, 0, 0.12)
        }

        Rectangle {
            anchors.fill: parent
            radius: Sizes.cornerLarge
            color: Colors.surface
        }

        FocusRing {
            // Only Tab gives the table the keys. The current row marks the focus while there is
            // one.
            shown: list.activeFocus && !(list.currentItem?.activeFocus ?? false)
            radius: Sizes.cornerLarge
        }

        // Rounded like the card at the top, square where the rows begin.
        Rectangle {
            id: header

            width: card.width
            height: titles.height + 24
            radius: Sizes.cornerLarge
            color: Colors.heading

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.height - parent.radius
                color: parent.color
            }

            Row {
                id: titles

                x: 8
                y: 12
                width: header.width - 16

                ColumnTitle {
                    //: The head of the chart's column of decimal codes, short for "decimal".
                    text: qsTr("DEC")
                    share: 2
                }

                ColumnTitle {
                    text: "ASCII"
                    share: 2
                }

                ColumnTitle {
                    //: The head of the chart's column of binary codes.
                    text: qsTr("BINARY")
                    share: 3
                }
            }
        }

        // Rows stop one corner radius above the card's bottom edge, so they never cover its
        // rounded corners: the scene graph clips to rectangles only.
        Item {
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            width: card.width
            clip: true

            ListView {
                id: list

                anchors.fill: parent
                model: root.entries
                boundsBehavior: Flickable.StopAtBounds
                highlightFollowsCurrentItem: false // the current row marks itself
                keyNavigationEnabled: false // the keys move the current row as _moveByKey says
                // On the Tab round while its tab is on show (the chart disables the others).
                activeFocusOnTab: true
                Keys.onPressed: event => root._moveByKey(event)
                // The column names are said again when the learner comes back to the table.
                onActiveFocusChanged: {
                    if (!list.activeFocus)
                        root._moved = false
                }
                // Every row of a tab is built (the longest has 33), those out of view between
                // frames, so that a screen reader counts them all as it names the list ("List
                // with 26 items").
                cacheBuffer: 40 * 60
                Accessible.role: Accessible.List
                //: A chart table as a screen reader names it: %1 is its tab's label, as "A - Z".
                Accessible.name: qsTr("%1 codes").arg(root.label)

                ScrollBar.vertical: CardScrollBar {
                    flickable: list
                }

                delegate: ChartRow {
                    columnNames: root._moved ? "" : root.columnNames
                }
            }
        }
    }
}
