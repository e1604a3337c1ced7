// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tavorin.Ui
import Tavorin.History

// The history of binary in five sections; each completed lesson opens one more.
ScreenPage {
    id: root

    objectName: "HistoryPage"
    screenTitle: heading.text

    function _openSection(index: int) {
        root.navigator.push(detailPage, {
            section: pageState.section(index),
            sectionIndex: index,
            totalSections: pageState.sectionCount
        })
    }

    function _showLockedMessage(index: int) {
        lockedDialog.message = pageState.lockedMessage(index)
        lockedDialog.open()
    }

    // The learning menu opens right above the home screen, not above this list.
    function _navigateToLearning() {
        lockedDialog.close()
        const navigator = root.navigator
        navigator.popScreen(root)
        navigator.pushNamed("learning")
    }

    HistoryPageState {
        id: pageState

        objectName: "pageState"
    }

    Backdrop {
        anchors.fill: parent
    }

    ScreenHeading {
        id: heading

        text: qsTr("History of Binary")
    }

    ReadingText {
        id: progressLine

        objectName: "progressLine"
        anchors.top: heading.bottom
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        text: pageState.progressText
        // Dark ink on the pale top of the backdrop: blue 900 on green 100, 6.4 to 1.
        color: Colors.heading
        font.pixelSize: Type.reading
        font.weight: Font.Medium
    }

    noticeY: progressLine.y + progressLine.height + 12

    // The cards, at most as wide as a card grows, centred.
    Item {
        anchors.top: progressLine.bottom
        anchors.topMargin: 16 + root.noticeSpace
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, Sizes.maxCard + 32)

        BusyIndicator {
            objectName: "loadingIndicator"
            anchors.centerIn: parent
            visible: pageState.loading
            running: pageState.loading
            Material.accent: Colors.onColor
            Accessible.name: qsTr("Loading progress")
        }

        ListView {
            id: sectionList

            objectName: "sectionList"
            anchors.fill: parent
            visible: !pageState.loading
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            highlightFollowsCurrentItem: false // nothing shows it; moving it costs frames
            leftMargin: 16
            rightMargin: 16
            topMargin: 8
            bottomMargin: 8
            model: pageState

            delegate: Item {
                id: entry

                required property int index
                required property int sectionNumber
                required property string title
                required property string icon
                required property bool unlocked

                width: sectionList.width - sectionList.leftMargin - sectionList.rightMargin
                height: card.height + 12

                SectionCard {
                    id: card

                    objectName: "sectionCard" + entry.sectionNumber
                    width: parent.width
                    sectionNumber: entry.sectionNumber
                    title: entry.title
                    symbol: entry.icon
                    unlocked: entry.unlocked
                    onClicked: entry.unlocked ? root._openSection(entry.index)
                                              : root._showLockedMessage(entry.index)
                    Component.onCompleted: {
                        if (entry.index === 0)
                            root.firstFocus = card
                    }
                }
            }
        }
    }

    BackArrow {
        screen: root
    }

    LockedSectionDialog {
        id: lockedDialog

        objectName: "lockedDialog"
        onGoToLearning: root._navigateToLearning()
    }

    Component {
        id: detailPage

        HistoryDetailPage {}
    }
}
