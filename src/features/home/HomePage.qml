// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tavorin.Ui
import Tavorin.Ui.Access
import Tavorin.Ui.Render

// The first screen and the bottom of the navigation stack: the headline over the patterned
// backdrop and the four ways into Tavorin.
ScreenPage {
    id: root

    objectName: "HomePage"

    function _navigateToLearning() { root.navigator.pushNamed("learning") }
    function _navigateToPractice() { root.navigator.pushNamed("practice") }
    function _navigateToHistory() { root.navigator.pushNamed("history") }
    function _navigateToSupport() { root.navigator.pushNamed("support") }

    Backdrop {
        anchors.fill: parent
    }

    ElevatedButton {
        objectName: "historyButton"
        // Drawn over everything else; first in the keyboard order, as it is first to read.
        z: 1
        x: 20
        y: 20
        width: Math.max(100, implicitWidth)
        height: Math.max(50, implicitHeight)
        text: "History"
        fill: Qt.rgba(1, 1, 1, 0.9)
        labelSize: 24
        elevation: 4
        onClicked: root._navigateToHistory()
    }

    noticeY: 80

    // The way to the reference chart: a round 40 px button in the app's blue, its centre level
    // with History's and 20 from the right edge, as History is from the left, at every size.
    AbstractButton {
        id: helpButton

        objectName: "helpButton"
        readonly property real box: 40

        x: root.width - 20 - box
        y: 45 - box / 2
        width: box
        height: box
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        ToolTip.visible: helpButton.hovered || helpButton.visualFocus
        ToolTip.text: "Reference Chart"
        ToolTip.delay: 500
        Accessible.name: "Reference Chart"
        Accessible.role: Accessible.Button
        Accessible.onPressAction: ButtonPress.press(helpButton)
        onClicked: root._navigateToSupport()

        // A small floating action button.
        background: Item {
            SoftShadow {
                anchors.fill: parent
                radius: width / 2
                blur: 6
                offsetY: 3
                color: Qt.rgba(0, 0, 0, 0.3)
            }

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: helpButton.down ? Colors.blue900
                     : helpButton.hovered ? Colors.blue800 : Colors.blue700
            }

            FocusRing {
                shown: helpButton.visualFocus
                radius: width / 2
            }
        }

        padding: 0
        contentItem: Item {
            MaterialIcon {
                anchors.centerIn: parent
                name: "help_outline"
                size: helpButton.box * 0.8
                color: "white"
            }
        }
    }

    // The headline and the two big buttons, 170 from the top, or centred in a taller window;
    // the save notice, while it shows, pushes them down.
    Column {
        id: mainColumn

        x: (root.width - width) / 2
        y: Math.max(170 + root.noticeSpace, (root.height - height) / 2)
        width: Sizes.column(root.width, Sizes.maxButtons)

        ShadowedTitle {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tavorin"
            pixelSize: 44
        }

        ShadowedTitle {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Made Simple"
            pixelSize: 36
        }

        Item {
            width: 1
            height: 150
        }

        ElevatedButton {
            objectName: "learningButton"
            width: parent.width
            height: Math.max(100, implicitHeight)
            text: "Learning"
            labelSize: 36
            elevation: 8
            onClicked: root._navigateToLearning()
        }

        Item {
            width: 1
            height: 20
        }

        ElevatedButton {
            objectName: "practiceButton"
            width: parent.width
            height: Math.max(100, implicitHeight)
            text: "Practice"
            labelSize: 36
            elevation: 8
            onClicked: root._navigateToPractice()
        }
    }
}
