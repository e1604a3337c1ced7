// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui
import Tavorin.Ui.Render
import Tavorin.History

// One open section of the history, to read on a white card.
ScreenPage {
    id: root

    required property historySection section
    required property int sectionIndex
    required property int totalSections

    noticeY: 50

    objectName: "HistoryDetailPage"
    screenTitle: root.section.title

    Backdrop {
        anchors.fill: parent
    }

    Item {
        id: card

        readonly property real radius: Sizes.cornerLarge

        objectName: "readingCard"
        // A reading column: about 75 characters a line between the 24 px margins, centred.
        x: (root.width - width) / 2
        y: 50 + root.noticeSpace
        width: Math.min(root.width - 32, Sizes.maxReading + 48)
        height: root.height - y - 16

        SoftShadow {
            anchors.fill: parent
            radius: card.radius
            blur: 12
            offsetY: 4
            color: Qt.rgba(0, 0, 0, 0.15)
        }

        Rectangle {
            anchors.fill: parent
            radius: card.radius
            color: Colors.surface
        }

        FocusRing {
            shown: reading.activeFocus
            radius: card.radius
        }

        // The text scrolls from the card's top edge to its bottom edge between the 24-wide side
        // margins; the scroll bar runs in the right margin, clear of the rounded corners.
        Flickable {
            id: reading

            objectName: "reading"
            width: card.width
            height: card.height
            clip: true
            contentWidth: width
            contentHeight: content.height
            boundsBehavior: Flickable.StopAtBounds
            // The card is all there is to read here: it has the keys from the start.
            focus: true
            activeFocusOnTab: true
            Keys.onPressed: event => scrollBar.scrollByKey(event)

            ScrollBar.vertical: CardScrollBar {
                id: scrollBar

                flickable: reading
                topPadding: 16
                bottomPadding: 16
            }

            Column {
                id: content

                x: 24
                width: reading.width - 48
                topPadding: 24
                bottomPadding: 24

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 60
                    height: 60
                    radius: width / 2
                    color: Colors.sunken

                    MaterialIcon {
                        anchors.centerIn: parent
                        name: root.section.icon
                        size: 30
                        color: Colors.heading
                    }
                }

                Item {
                    width: 1
                    height: 16
                }

                ReadingText {
                    objectName: "positionLine"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Section %1 of %2").arg(root.sectionIndex + 1)
                                                  .arg(root.totalSections)
                    color: Colors.textMuted
                    font.pixelSize: Type.body
                    font.weight: Font.DemiBold
                }

                Item {
                    width: 1
                    height: 6
                }

                ReadingText {
                    objectName: "title"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.section.title
                    color: Colors.heading
                    font.pixelSize: Type.title
                    font.bold: true
                    Accessible.role: Accessible.Heading
                }

                Item {
                    width: 1
                    height: 20
                }

                Rectangle {
                    width: parent.width
                    height: 1.5
                    color: Colors.divider
                }

                Item {
                    width: 1
                    height: 16
                }

                ReadingText {
                    objectName: "body"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: root.section.body
                    color: Colors.text
                    font.pixelSize: Type.reading
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 16 * 1.6
                }

                Item {
                    width: 1
                    height: 30
                }
            }
        }
    }

    BackArrow {
        screen: root
    }
}
