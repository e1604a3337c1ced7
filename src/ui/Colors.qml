// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma Singleton
import QtQuick

// Tavorin's colours, each named for what it means. One hue per meaning and one meaning per hue,
// but for the green the screens teach for both binary digits and a right answer: orange is a
// decimal number, amber a hint, grey a lock, blue an action or the focus, red an error, purple
// a letter code's prefix. The backdrop's greens are the brand, not an accent. Screens and
// components name these and no raw colour (tests/ui/tst_rawstyle checks).
QtObject {
    // Text, darkest first: questions and dialog titles, body text, secondary text and labels.
    readonly property color ink: "#212121"
    readonly property color text: "#424242"
    readonly property color textMuted: "#616161"
    // Titles and headings: a blue-grey ink, not the blue of an action.
    readonly property color heading: "#263238"
    // Text and icons on a coloured ground.
    readonly property color onColor: "#FFFFFF"
    readonly property color onColorMuted: Qt.rgba(1, 1, 1, 0.54)
    readonly property color onColorFaint: Qt.rgba(1, 1, 1, 0.2)
    // A field's placeholder: see-through, so that it reads 4.5 to 1 on white and on the backdrop.
    readonly property color placeholder: Qt.rgba(0, 0, 0, 0.7)

    // Surfaces: cards and dialogs; a quiet panel on a card; a sunken box or stripe; the lines
    // between parts; the dim behind a dialog.
    readonly property color surface: "#FFFFFF"
    readonly property color panel: "#FAFAFA"
    readonly property color panelEdge: "#EEEEEE"
    readonly property color sunken: "#F5F5F5"
    readonly property color sunkenEdge: "#E0E0E0"
    readonly property color outline: "#757575"
    readonly property color divider: Qt.rgba(0, 0, 0, 0.12)
    readonly property color scrim: Qt.rgba(0, 0, 0, 0.5)
    // A control out of use: its ground and its label.
    readonly property color disabled: "#E0E0E0"
    readonly property color disabledText: "#757575"

    // Actions and the keyboard focus: blue.
    readonly property color action: "#1976D2"
    readonly property color actionStrong: "#1565C0"
    readonly property color actionPressed: "#0D47A1"
    // The keyboard-focus ring: deep enough that, with its white halo, one of the two stands out
    // 3 to 1 on any ground.
    readonly property color focusRing: "#0B3A82"
    readonly property color focusHalo: "#FFFFFF"

    // Binary digits, and a right answer: green.
    readonly property color binary: "#2E7D32"
    readonly property color binaryDeep: "#1B5E20"
    readonly property color binaryTile: "#C8E6C9"
    readonly property color binaryEdge: "#66BB6A"
    readonly property color binaryTint: "#E8F5E9"
    readonly property color binaryTintEdge: "#A5D6A7"
    readonly property color correct: "#2E7D32"
    readonly property color correctTint: "#E8F5E9"

    // Decimal numbers and their tiles: one orange throughout. Darker than orange 900 so that it
    // reads on white (5.8 to 1) and on an orange 100 tile (4.6 to 1), and still orange, not the
    // red of a wrong answer.
    readonly property color decimal: "#AD4500"
    readonly property color decimalTile: "#FFE0B2"
    readonly property color decimalEdge: "#FFB74D"

    // A letter code's prefix (010, 011) and the case it stands for: purple.
    readonly property color prefix: "#6A1B9A"
    readonly property color prefixSoft: "#9C27B0"
    readonly property color prefixTile: "#E1BEE7"
    readonly property color prefixTint: "#F3E5F5"
    readonly property color prefixEdge: "#CE93D8"

    // Hints: the bulb and the tips. Amber, dark enough to read on white (5.1 to 1).
    readonly property color hint: "#9A6200"
    readonly property color hintTint: "#FFF8E1"
    readonly property color hintEdge: "#FFD54F"

    // Locks: what is not open yet.
    readonly property color lock: "#5F6B73"
    readonly property color lockedSurface: "#EEEEEE"

    // Errors and a wrong answer: red.
    readonly property color error: "#D32F2F"
    readonly property color errorStrong: "#C62828"
    readonly property color errorDeep: "#B71C1C"
    readonly property color errorTint: "#FFEBEE"
    readonly property color errorEdge: "#E57373"
    readonly property color errorSoftEdge: "#EF9A9A"

    // The brand: the backdrop gradient, green 100 at the top to a deep green at the bottom, and
    // the window's own colour under it.
    readonly property color backdropTop: "#C8E6C9"
    readonly property color backdropBottom: "#06840E"
}
