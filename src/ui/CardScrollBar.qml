// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The scroll bar of a white card whose content may be taller than the card: slim, rounded and in
// one shade, in the card's right margin. It stays in sight whenever there is more to see, and
// scrolls the card from the keyboard: the card's Flickable hands its key presses to
// scrollByKey().
ScrollBar {
    id: root

    required property Flickable flickable

    // Shown exactly while the content is taller than the card, with no fade after a page opens.
    policy: ScrollBar.AlwaysOn
    visible: root.size < 1

    objectName: "scrollBar"

    // No track: the handle alone, in the card's margin.
    background: Item {}

    // The style's handle, which fades in and out with the bar.
    contentItem: Rectangle {
        implicitWidth: 8
        implicitHeight: 8
        radius: Sizes.cornerSmall
        color: root.Material.scrollBarColor
        opacity: 0
    }

    // Up and Down move a few lines, Page Up and Page Down a card less one line, Home and End go
    // to the ends. Other keys are left to the screen.
    function scrollByKey(event: KeyEvent) {
        const flick = root.flickable
        const top = flick.originY - flick.topMargin
        const bottom = Math.max(top, flick.originY + flick.contentHeight + flick.bottomMargin
                                - flick.height)
        const line = 40
        const page = Math.max(line, flick.height - line)
        let target
        switch (event.key) {
        case Qt.Key_Up:
            target = flick.contentY - line
            break
        case Qt.Key_Down:
            target = flick.contentY + line
            break
        case Qt.Key_PageUp:
            target = flick.contentY - page
            break
        case Qt.Key_PageDown:
            target = flick.contentY + page
            break
        case Qt.Key_Home:
            target = top
            break
        case Qt.Key_End:
            target = bottom
            break
        default:
            event.accepted = false
            return
        }
        flick.cancelFlick()
        flick.contentY = Math.min(bottom, Math.max(top, target))
        event.accepted = true
    }
}
