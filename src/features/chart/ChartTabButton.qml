// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui
import Tavorin.Ui.Access

// One tab of the chart's tab bar: the group's icon above its caption. The selected tab is a
// white box with blue content; the others are in dark blue ink on the translucent band.
TabButton {
    id: root

    required property string label
    required property string iconName

    readonly property color contentColor: root.checked ? Colors.actionStrong : Colors.heading

    text: root.label
    implicitHeight: 72
    padding: 4
    focusPolicy: Qt.StrongFocus
    // "A - Z, tab 1 of 4", a page tab that says whether it is the selected one.
    Accessible.name: qsTr("%1, tab %2 of %3").arg(root.label).arg(root.TabBar.index + 1)
                                             .arg(root.TabBar.tabBar?.count ?? 0)
    Accessible.selectable: true
    Accessible.selected: root.checked
    // A page tab lists "Press" through this handler alone: Qt lists it by itself for buttons only.
    Accessible.onPressAction: ButtonPress.press(root)

    contentItem: TabContent {
        label: root.label
        iconName: root.iconName
        color: root.contentColor
        selected: root.checked
    }

    background: Rectangle {
        objectName: "tabBox"
        radius: Sizes.cornerMedium
        color: root.checked ? Colors.surface : "transparent"

        StateLayer {
            control: root
            radius: Sizes.cornerMedium
        }

        FocusRing {
            shown: root.activeFocus
            radius: Sizes.cornerMedium
        }
    }

    // The icon above the caption, centred in the tab.
    component TabContent: Item {
        id: tabContent

        property string label
        property string iconName
        property color color
        property bool selected

        Column {
            id: content

            anchors.centerIn: parent
            spacing: 2

            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: tabContent.iconName
                size: 24
                color: tabContent.color
            }

            Text {
                objectName: "tabLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                text: tabContent.label
                color: tabContent.color
                font.pixelSize: Type.caption
                font.weight: tabContent.selected ? Font.Bold : Font.Medium
            }
        }
    }
}
