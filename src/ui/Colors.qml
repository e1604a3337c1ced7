// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma Singleton
import QtQuick

// Shades of the standard Material Design palette used across Tavorin.
QtObject {
    readonly property color blue50: "#E3F2FD"
    readonly property color blue100: "#BBDEFB"
    readonly property color blue200: "#90CAF9"
    readonly property color blue300: "#64B5F6"
    readonly property color blue600: "#1E88E5"
    readonly property color blue700: "#1976D2"
    readonly property color blue800: "#1565C0"
    readonly property color blue900: "#0D47A1"
    readonly property color blueAccent: "#448AFF"

    readonly property color green50: "#E8F5E9"
    readonly property color green100: "#C8E6C9"
    readonly property color green200: "#A5D6A7"
    readonly property color green300: "#81C784"
    readonly property color green400: "#66BB6A"
    readonly property color green700: "#388E3C"
    readonly property color green800: "#2E7D32"
    readonly property color green900: "#1B5E20"
    readonly property color green: "#4CAF50"

    readonly property color grey50: "#FAFAFA"
    readonly property color grey100: "#F5F5F5"
    readonly property color grey200: "#EEEEEE"
    readonly property color grey300: "#E0E0E0"
    readonly property color grey400: "#BDBDBD"
    readonly property color grey500: "#9E9E9E"
    readonly property color grey600: "#757575"
    readonly property color grey700: "#616161"
    readonly property color grey800: "#424242"
    readonly property color grey: "#9E9E9E"

    readonly property color orange50: "#FFF3E0"
    readonly property color orange100: "#FFE0B2"
    readonly property color orange200: "#FFCC80"
    readonly property color orange300: "#FFB74D"
    readonly property color orange400: "#FFA726"
    readonly property color orange700: "#F57C00"
    readonly property color orange800: "#EF6C00"

    // Decimal numbers and their tiles: one orange throughout. Darker than orange 900 so that it
    // reads on white (5.8 to 1) and on an orange 100 tile (4.6 to 1), and still orange, not the
    // red of a wrong answer.
    readonly property color decimal: "#AD4500"
    readonly property color decimalTile: "#FFE0B2" // orange 100

    readonly property color purple50: "#F3E5F5"
    readonly property color purple100: "#E1BEE7"
    readonly property color purple200: "#CE93D8"
    readonly property color purple400: "#AB47BC"
    readonly property color purple700: "#7B1FA2"
    readonly property color purple800: "#6A1B9A"
    readonly property color purple: "#9C27B0"

    readonly property color red50: "#FFEBEE"
    readonly property color red200: "#EF9A9A"
    readonly property color red700: "#D32F2F"
    readonly property color red800: "#C62828"
    readonly property color red: "#F44336"

    // The keyboard-focus ring: deep enough that, with its white halo, one of the two stands out
    // 3 to 1 on any ground.
    readonly property color focusRing: "#0B3A82"

    // The backdrop gradient: green 100 at the top to a deep green at the bottom.
    readonly property color backdropTop: "#C8E6C9"
    readonly property color backdropBottom: "#06840E"
}
