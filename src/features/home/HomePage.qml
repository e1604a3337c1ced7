// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls.Material
import Tavorin.Ui

// The first screen and the bottom of the navigation stack: the headline over the patterned
// backdrop, the four ways into Tavorin, and About Tavorin.
ScreenPage {
    id: root

    objectName: "HomePage"

    function _navigateToLearning() { root.navigator.pushNamed("learning") }
    function _navigateToPractice() { root.navigator.pushNamed("practice") }
    function _navigateToHistory() { root.navigator.pushNamed("history") }
    function _navigateToChart() { root.navigator.pushNamed("chart") }
    // The x of an item `start` from the screen's start edge: the left, or the right in a
    // right-to-left language.
    function _fromStart(start: real, itemWidth: real): real {
        return root.LayoutMirroring.enabled ? root.width - start - itemWidth : start
    }
    function _openAbout() {
        aboutLoader.active = true
        const dialog = aboutLoader.item as AboutDialog
        dialog.open()
    }

    Backdrop {
        anchors.fill: parent
    }

    CornerButton {
        objectName: "historyButton"
        // Drawn over everything else; first in the keyboard order, as it is first to read.
        z: 1
        x: root._fromStart(20, width)
        y: helpButton.y
        text: qsTr("History")
        iconName: "history"
        onClicked: root._navigateToHistory()
    }

    noticeY: 80

    // The way to the reference chart: a round 40 px button in the app's blue, its centre level
    // with History's and 20 from the right edge, as History is from the left, at every size.
    // About Tavorin stands 12 to its left, the language button 12 to About's left, and each comes
    // before the one to its right in the keyboard order. All turn around in a right-to-left
    // language.
    LanguageButton {
        objectName: "languageButton"
        x: root._fromStart(root.width - 20 - 3 * width - 2 * 12, width)
        y: helpButton.y
    }

    CornerButton {
        id: aboutButton

        objectName: "aboutButton"
        x: root._fromStart(root.width - 20 - 2 * width - 12, width)
        y: helpButton.y
        text: qsTr("About Tavorin")
        iconName: "info_outline"
        onClicked: root._openAbout()
    }

    CornerButton {
        id: helpButton

        objectName: "helpButton"
        x: root._fromStart(root.width - 20 - width, width)
        y: 45 - height / 2
        text: qsTr("Reference Chart")
        iconName: "table_chart"
        onClicked: root._navigateToChart()
    }

    // Made when first asked for: the home screen comes up at start-up without it.
    Loader {
        id: aboutLoader

        active: false
        sourceComponent: AboutDialog {
            objectName: "aboutDialog"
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
            pixelSize: Type.hero
        }

        ShadowedTitle {
            anchors.horizontalCenter: parent.horizontalCenter
            //: The home screen's headline, the line under "Tavorin".
            text: qsTr("Made Simple")
            pixelSize: Type.display
            // The title's second line, not a heading of its own.
            Accessible.role: Accessible.StaticText
        }

        Item {
            width: 1
            height: 150
        }

        ElevatedButton {
            objectName: "learningButton"
            width: parent.width
            height: Math.max(100, implicitHeight)
            text: qsTr("Learning")
            labelSize: Type.display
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
            //: The home screen's button into the practice drills.
            text: qsTr("Practice")
            labelSize: Type.display
            elevation: 8
            onClicked: root._navigateToPractice()
        }
    }
}
