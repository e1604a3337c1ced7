// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui
import Tavorin.Home

// The full text of the GNU General Public License, version 3, to read in a card over About
// Tavorin: it scrolls within the window, and from the keyboard, which it has from the start.
CardDialog {
    id: root

    title: qsTr("GNU General Public License, version 3")
    iconName: "description"
    iconColor: Colors.action
    actionText: qsTr("Close")
    actionName: "closeLicenceButton"
    height: Math.min(root.implicitHeight, root.parent.height - 80)
    onActionClicked: root.close()

    contentHeight: licence.height

    Flickable {
        id: reading

        objectName: "licenceReading"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: licence.height
        boundsBehavior: Flickable.StopAtBounds
        focus: true
        activeFocusOnTab: true
        Keys.onPressed: event => scrollBar.scrollByKey(event)

        ScrollBar.vertical: CardScrollBar {
            id: scrollBar

            flickable: reading
        }

        // Laid out only while it is shown: it is long, and the home screen is built at start-up.
        ReadingText {
            id: licence

            objectName: "licenceText"
            width: reading.width - 16
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.visible ? LicenceText.text : ""
            color: Colors.text
            font.pixelSize: Type.body
            lineHeight: 1.3
        }
    }

    FocusRing {
        shown: reading.activeFocus
        radius: Sizes.cornerSmall
    }
}
