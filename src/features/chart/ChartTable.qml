// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui
import Tavorin.Ui.Render
import Tavorin.Chart

// One tab's table card: a blue header band over the zebra-striped rows of the group, which are
// built only as they scroll into view.
Item {
    id: root

    required property string label
    required property ChartEntryModel entries

    readonly property alias list: list

    objectName: "chartTable"

    // A column title, sharing the header's width in sevenths like the cells of the rows.
    component ColumnTitle: ReadingText {
        property int share

        width: parent.width * share / 7
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        font.pixelSize: 14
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
            radius: 14
            blur: 10
            offsetY: 4
            color: Qt.rgba(0, 0, 0, 0.12)
        }

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: "white"
        }

        FocusRing {
            // Only Tab gives the table the keys.
            shown: list.activeFocus
            radius: 14
        }

        // Rounded like the card at the top, square where the rows begin.
        Rectangle {
            id: header

            width: card.width
            height: titles.height + 24
            radius: 14
            color: Colors.blue700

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
                    text: "DEC"
                    share: 2
                }

                ColumnTitle {
                    text: "ASCII"
                    share: 2
                }

                ColumnTitle {
                    text: "BINARY"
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
                highlightFollowsCurrentItem: false // nothing shows it; moving it costs frames
                // On the Tab round while its tab is on show (the chart disables the others).
                activeFocusOnTab: true
                Keys.onPressed: event => scrollBar.scrollByKey(event)
                Accessible.name: root.label + " codes"

                ScrollBar.vertical: CardScrollBar {
                    id: scrollBar

                    flickable: list
                }

                delegate: ChartRow {}
            }
        }
    }
}
