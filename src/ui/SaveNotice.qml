// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// Tells the learner, while the newest save has failed, that their progress could not be saved,
// why, and that Tavorin will try again; until a save lands, that it could not be read, and
// where a file too large to read was kept; while Tavorin waits for another program to let go of
// the progress file, that it waits (in blue: nothing has gone wrong yet). It is no dialog and
// takes no input: whatever lies under it stays usable. Its own opaque panel keeps the text
// readable on any screen.
Rectangle {
    id: root

    objectName: "saveNotice"
    visible: SaveStatus.failed || SaveStatus.unread || SaveStatus.waiting
    implicitWidth: content.implicitWidth + 24
    implicitHeight: content.implicitHeight + 16
    radius: Sizes.cornerMedium
    color: SaveStatus.waiting ? Colors.panel : Colors.errorTint
    border.color: SaveStatus.waiting ? Colors.panelEdge : Colors.errorEdge

    Row {
        id: content

        x: 12
        y: 8
        width: root.width - 24
        spacing: 8

        MaterialIcon {
            id: icon

            name: SaveStatus.waiting ? "hourglass_empty" : "error_outline"
            size: 20
            color: SaveStatus.waiting ? Colors.textMuted : Colors.error
        }

        ReadingText {
            objectName: "saveNoticeText"
            width: content.width - icon.width - content.spacing
            text: SaveStatus.message
            wrapMode: Text.Wrap
            // Red 900 on red 50: a contrast of 5.7 to 1; blue 900 on blue 50, 7.6 to 1.
            color: SaveStatus.waiting ? Colors.text : Colors.errorDeep
            font.pixelSize: Type.body
            lineHeight: 1.2
        }
    }
}
