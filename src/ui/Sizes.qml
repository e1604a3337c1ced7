// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma Singleton
import QtQuick

// The widths content keeps to in a big window, the spacing unit and the corner radii. In a window
// narrower than a cap plus the 20 px margins, the cap changes nothing.
QtObject {
    // The spacing unit: gaps and paddings are multiples of it, or of its half.
    readonly property real unit: 8

    // Corner radii: small parts (tiles, chips, a text box), controls (buttons, boxes, panels),
    // cards and dialogs. A round part takes half its height.
    readonly property real cornerSmall: 4
    readonly property real cornerMedium: 8
    readonly property real cornerLarge: 16

    // The widest a card or a column of controls grows.
    readonly property real maxCard: 900
    // The widest a column of buttons grows: home and the menus.
    readonly property real maxButtons: 640
    // The widest a column of running text grows: about 75 characters of 16 px type a line.
    readonly property real maxReading: 600

    // The width of a centred column in the given width: 20 px margins, at most cap.
    function column(available: real, cap: real): real {
        return Math.min(available - 40, cap)
    }
}
