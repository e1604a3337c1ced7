// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Tavorin.Ui
import Tavorin.Ui.Access

// The root of every screen: knows the route it was pushed as and the navigator it lives in, and
// holds the keyboard focus while it is on top (the navigator hands it over).
FocusScope {
    id: root

    property string routeName
    // The screen's name, as the learner hears it when the screen opens and as the window's title
    // shows it ("Practice"); empty on the home screen.
    property string screenTitle
    // What takes the keyboard focus when the screen comes on top: its first menu entry, answer
    // field or current row. The screen itself when none is set.
    property Item firstFocus
    // Where the save notice stands while it shows: under the screen's title row. Its height and
    // a gap come as noticeSpace, which the screen adds above its content, so that the notice
    // pushes the content down rather than covering it.
    property real noticeY: 66
    readonly property real noticeSpace: notice.visible ? notice.height + 12 : 0
    readonly property ScreenNavigator navigator: root.StackView.view as ScreenNavigator
    // The screen's back arrow, which puts itself here; none on the home screen.
    property T.AbstractButton backArrow
    // Whether the window has drawn a frame since the screen was made. What is out of view (the
    // pages and tabs beside the one on show) is built only then, a little between frames, so
    // that the screen comes up at once.
    readonly property bool firstFrameDrawn: root._frameDrawn

    property bool _frameDrawn
    // What had the keyboard focus as another screen came on top of this one: the entry the
    // learner went on from, which takes the focus back when they return.
    property Item _focusLeft

    // The item to take the keyboard focus as the screen comes on top: the one left, if it is
    // still there to take it, else the screen's first.
    function focusTarget(): Item {
        const left = root._focusLeft
        if (left !== null && left.visible && left.enabled)
            return left
        return root.firstFocus ?? root
    }

    StackView.onDeactivating: {
        let item = root.Window.activeFocusItem
        const focused = item
        while (item !== null && item !== root)
            item = item.parent
        root._focusLeft = item === root && focused !== root ? focused : null
    }

    // A named pane around everything on the screen: as the focus enters it, a screen reader says
    // the screen's name, and the texts in it that label no control, before the item that took
    // the focus.
    Accessible.role: Accessible.Pane
    Accessible.name: root.screenTitle

    Connections {
        target: root.Window.window
        enabled: !root._frameDrawn
        function onFrameSwapped() { root._frameDrawn = true }
    }

    // One built after the screen came on top (a list's first entry) takes the focus if nothing in
    // the screen has it yet.
    onFirstFocusChanged: {
        if (root.firstFocus !== null && root.Window.activeFocusItem === root)
            root.firstFocus.forceActiveFocus()
    }

    // The fonts this screen showed stay loaded for its next visit.
    StackView.onRemoved: FontKeeper.keepFontsOf(root)

    SaveNotice {
        id: notice

        z: 10
        x: (root.width - width) / 2
        y: root.noticeY
        width: Sizes.column(root.width, Sizes.maxCard)
    }

    // Enter presses the focused button, as Space does.
    EnterPress {
        target: root
    }
}
