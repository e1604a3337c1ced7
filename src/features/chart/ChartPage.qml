// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tavorin.Ui
import Tavorin.Chart

// The reference chart: the printable ASCII codes in decimal and binary, one tab per group.
// The tab bar and the swiped tab view follow each other through the page state.
ScreenPage {
    id: root

    // The columns of every table, as the subtitle shows them. ASCII is the code's name in every
    // language.
    //: The chart's columns, as the line under its title names them.
    readonly property var columnNames: [qsTr("Decimal"), "ASCII", qsTr("Binary")]

    objectName: "ChartPage"
    screenTitle: qsTr("Reference Chart")
    // The current row of the first tab's table.
    firstFocus: tabView.count > 0 ? (root._table(0)?.list ?? null) : null

    // The arrow keys move between the tabs too, towards the side the arrow points to (the tabs
    // run from right to left in a language written so); from a row, the focus goes on to the
    // current row of the new tab's table.
    Keys.onLeftPressed: root._step(root.LayoutMirroring.enabled ? 1 : -1)
    Keys.onRightPressed: root._step(root.LayoutMirroring.enabled ? -1 : 1)

    function _table(index: int): ChartTable {
        return (tabView.itemAt(index) as Loader)?.item as ChartTable
    }

    function _step(delta: int) {
        const inTable = tabView.activeFocus
        pageState.step(delta)
        if (inTable)
            root._table(pageState.currentIndex)?.list.forceActiveFocus()
    }

    ChartPageState {
        id: pageState
    }

    Backdrop {
        anchors.fill: parent
    }

    ScreenHeading {
        id: heading

        text: root.screenTitle
    }

    ReadingText {
        id: subtitle

        anchors.top: heading.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.columnNames.join("  •  ")
        // Dark ink on the pale top of the backdrop: blue 900 on green 100, 6.4 to 1.
        color: Colors.heading
        font.pixelSize: Type.body
        font.weight: Font.Medium
    }

    noticeY: subtitle.y + subtitle.height + 12

    TabBar {
        id: tabBar

        objectName: "chartTabBar"
        anchors.top: subtitle.bottom
        anchors.topMargin: 16 + root.noticeSpace
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width - 32, Sizes.maxCard)
        padding: 0
        spacing: 0
        currentIndex: pageState.currentIndex
        onCurrentIndexChanged: pageState.currentIndex = tabBar.currentIndex

        // The white box of the selected tab is its own background; no underline, no divider.
        contentItem: ListView {
            model: tabBar.contentModel
            currentIndex: tabBar.currentIndex
            orientation: ListView.Horizontal
            interactive: false
            highlightFollowsCurrentItem: false // the selected tab marks itself
        }

        background: Rectangle {
            color: Colors.onColorFaint
            radius: Sizes.cornerLarge
        }

        Repeater {
            model: pageState.categories

            ChartTabButton {}
        }
    }

    SwipeView {
        id: tabView

        objectName: "chartTabView"
        focusPolicy: Qt.NoFocus
        activeFocusOnTab: false
        anchors.top: tabBar.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: root.width
        currentIndex: pageState.currentIndex
        onCurrentIndexChanged: pageState.currentIndex = tabView.currentIndex

        // The style's list, but with its unseen highlight sized at once rather than animated.
        contentItem: ListView {
            model: tabView.contentModel
            interactive: tabView.interactive
            keyNavigationEnabled: false // Left and Right go to the page, which steps the tabs
            currentIndex: tabView.currentIndex
            focus: tabView.focus
            // Not a stop of its own on the Tab round: the table or page inside it is.
            activeFocusOnTab: false
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            boundsBehavior: Flickable.StopAtBounds
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: 0
            preferredHighlightEnd: 0
            highlightMoveDuration: 250
            highlightResizeVelocity: -1
            maximumFlickVelocity: 4 * width
        }

        Repeater {
            model: pageState.categories

            // Only the table on show takes the keyboard. The other tabs' tables are built between
            // frames once the screen has been drawn; one that comes on show unfinished is
            // finished at once. A tab wholly out of view is hidden, so that a screen reader,
            // which learns that rows are on show only as they are shown, finds the rows of the
            // tab switched to.
            Loader {
                id: tab

                required property string label
                required property ChartEntryModel entries

                enabled: SwipeView.isCurrentItem
                visible: SwipeView.isCurrentItem
                         || Math.abs(tab.x - (tabView.contentItem as ListView).contentX)
                            < tab.width
                active: SwipeView.isCurrentItem || root.firstFrameDrawn
                asynchronous: !SwipeView.isCurrentItem
                Component.onCompleted: tab.setSource(Qt.resolvedUrl("ChartTable.qml"), {
                    label: tab.label,
                    entries: tab.entries,
                    columnNames: Wording.list(root.columnNames)
                })
            }
        }
    }

    BackArrow {
        objectName: "backArrow"
        screen: root
    }
}
