// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma Singleton
import QtQuick

// Tavorin's type scale: every text is one of these sizes, in pixels.
QtObject {
    // Small print: labels under tiles, notes, tab captions.
    readonly property int caption: 12
    // Controls and secondary text.
    readonly property int body: 14
    // Running text: lessons, explanations, the chart's rows.
    readonly property int reading: 16
    // Subheadings, big answers and letters in a line of text.
    readonly property int subtitle: 20
    // A card's title and the big buttons' labels.
    readonly property int title: 26
    // A screen's title and a question's number.
    readonly property int display: 36
    // The home screen's headline and the menus' titles.
    readonly property int hero: 48

    // The size of running text in a window of the given width: a step larger from 1600 px
    // wide, where lines are read from further away.
    function readingAt(windowWidth: real): int {
        return windowWidth >= 1600 ? subtitle : reading
    }
}
