// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui
import Tavorin.Learning

// The white card of one lesson page, clear of the back arrow above and the navigation row
// below. Its items stand one under another, left-aligned unless they centre themselves, and
// scroll when the card is too short for them.
Item {
    id: root

    default property alias content: column.data
    // The state of the lesson's visit, handed over by the frame when it builds the page.
    property LessonState lessonState
    property real spacing: 16
    // Room for the save notice under the back arrow's row while it shows.
    property real topSpace
    // The page's one reading element, which Tab reaches: the card's scrolling content, a pane. A
    // screen reader says it by this name ("Page 2 of 5: Place Values", set by the frame), then
    // reads the texts inside it.
    property string readingName
    readonly property Item readingItem: flickable

    // Names the reading element ("Page 2 of 5: Place Values").
    function nameReading(name: string) {
        root.readingName = name
    }

    // The page's title: the text of its first heading.
    function title(): string {
        for (let i = 0; i < column.children.length; ++i) {
            const heading = column.children[i] as PageTitle
            if (heading !== null)
                return heading.text
        }
        return ""
    }

    // Placed by bindings rather than anchors: anchors take effect only once an item is complete,
    // after everything inside it, so the page's texts would be laid out once at no width and
    // again at their own.
    // Centred, a reading column wide (with its 24 px margins), above the 56 px navigation band;
    // under the back arrow (which ends 58 down, 58 in), rising beside it, a pixel for each pixel
    // it stands further in than 66, up to 12 from the top; under the save notice while it shows.
    // Its content stands in the middle of a card taller than it.
    Rectangle {
        objectName: "pageCard"
        x: (root.width - width) / 2
        y: root.topSpace > 0 ? 66 + root.topSpace : 70 - Math.max(0, Math.min(58, x - 66))
        width: Sizes.column(root.width, Sizes.maxReading + 48)
        height: root.height - y - 56
        radius: Sizes.cornerLarge
        color: Colors.surface

        FocusRing {
            // Only Tab gives the page the keys.
            shown: flickable.activeFocus
            radius: Sizes.cornerLarge
        }

        // A rectangular clip is enough: the 24 of padding keeps every item clear of the
        // rounded corners.
        Flickable {
            id: flickable

            objectName: "pageScroller"
            width: parent.width
            height: parent.height
            clip: true
            contentWidth: width
            contentHeight: column.height + 48
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: true
            Keys.onPressed: event => scrollBar.scrollByKey(event)
            Accessible.role: Accessible.Pane
            Accessible.name: root.readingName

            ScrollBar.vertical: CardScrollBar {
                id: scrollBar

                flickable: flickable
                topPadding: 16
                bottomPadding: 16
            }

            Column {
                id: column

                objectName: "pageColumn"
                x: 24
                y: Math.max(24, (flickable.height - column.height) / 2)
                width: flickable.width - 48
                spacing: root.spacing
            }
        }
    }
}
