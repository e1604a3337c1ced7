// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui
import Tavorin.Ui.Access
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
    // The text is named as the dialog opens; its lines are said as the caret moves on.
    onOpened: lineSpeech.lineStart = lineSpeech.lineAt(licence.cursorRectangle)

    contentHeight: licence.height

    // A read-only text with a caret: the arrow keys move through it line by line, and a screen
    // reader reads the line the caret comes to. The view follows the caret.
    Flickable {
        id: reading

        objectName: "licenceReading"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: licence.height
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: CardScrollBar {
            flickable: reading
        }

        // Brings the caret's line into view, with a line to spare where there is one.
        function follow(caret: rect) {
            const spare = caret.height
            if (caret.y - spare < reading.contentY)
                reading.contentY = Math.max(0, caret.y - spare)
            else if (caret.y + caret.height + spare > reading.contentY + reading.height)
                reading.contentY = Math.min(reading.contentHeight - reading.height,
                                            caret.y + caret.height + spare - reading.height)
        }

        // Laid out only while it is shown: it is long, and the home screen is built at start-up.
        TextEdit {
            id: licence

            objectName: "licenceText"
            width: reading.width - 16
            readOnly: true
            selectByKeyboard: true
            selectByMouse: true
            cursorVisible: licence.activeFocus
            focus: true
            activeFocusOnTab: true
            wrapMode: Text.WordWrap
            textFormat: TextEdit.PlainText
            text: root.visible ? LicenceText.text : ""
            color: Colors.text
            selectionColor: Colors.action
            selectedTextColor: Colors.onColor
            font.pixelSize: Type.body
            Accessible.role: Accessible.EditableText
            Accessible.readOnly: true
            Accessible.name: root.title
            onCursorRectangleChanged: {
                reading.follow(licence.cursorRectangle)
                lineSpeech.sayLineOf(licence.cursorRectangle)
            }
            // Page Up and Page Down move the caret a card's height less a line.
            Keys.onPressed: event => {
                if (event.key !== Qt.Key_PageDown && event.key !== Qt.Key_PageUp)
                    return
                const caret = licence.cursorRectangle
                const page = Math.max(caret.height, reading.height - caret.height)
                const y = caret.y + caret.height / 2 + (event.key === Qt.Key_PageDown ? page : -page)
                licence.cursorPosition = licence.positionAt(caret.x, y)
                event.accepted = true
            }
        }
    }

    // The line the caret comes to, said once as the caret reaches it. Qt Quick's text gives a
    // screen reader each of its attribute runs as an empty range, and Orca speaks a line piece by
    // piece over those runs, so without this it says nothing of the line (braille shows it).
    Announcer {
        id: lineSpeech

        // Outside the card, so the dialog's name is not said again before every line, and beside
        // the window's overlay rather than in it, where an item is taken for a pop-up's.
        parent: root.parent ? root.parent.parent : null

        // Where the line the caret is on starts.
        property int lineStart

        function lineAt(caret: rect): int {
            return licence.positionAt(0, caret.y + caret.height / 2)
        }

        function sayLineOf(caret: rect) {
            const start = lineSpeech.lineAt(caret)
            if (start === lineSpeech.lineStart || !root.opened)
                return
            lineSpeech.lineStart = start
            const end = licence.positionAt(licence.width, caret.y + caret.height / 2)
            const line = licence.getText(start, end).trim()
            // A blank line is left to the screen reader, which says it.
            if (line !== "")
                lineSpeech.announce(line)
        }
    }

    FocusRing {
        shown: licence.activeFocus
        radius: Sizes.cornerSmall
    }
}
