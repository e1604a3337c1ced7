// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma Singleton
import QtQuick

// The widths content keeps to in a big window. In a window narrower than a cap plus the 20 px
// margins, the cap changes nothing.
QtObject {
    // The widest a card or a column of controls grows.
    readonly property real maxCard: 900
    // The widest a column of buttons grows: home and the menus.
    readonly property real maxButtons: 640
    // The widest a column of running text grows: about 75 characters of 16 px type a line.
    readonly property real maxReading: 600

    // The size of running text: 16 px, a step larger (18) from 1600 px wide, where lines are
    // read from further away.
    function readingSize(windowWidth: real): real {
        return windowWidth >= 1600 ? 18 : 16
    }

    // The width of a centred column in the given width: 20 px margins, at most cap.
    function column(available: real, cap: real): real {
        return Math.min(available - 40, cap)
    }
}
