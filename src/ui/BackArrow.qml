// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui.Access

// The arrow at the top-left of every screen but home. On lessons and drills it first takes the
// keyboard focus away (closing an on-screen keyboard) and pops a moment later; presses while that
// pop is pending do nothing, so a double click never closes two screens.
ToolButton {
    id: root

    required property ScreenPage screen
    property bool delayed: false
    readonly property bool pending: popTimer.running

    // At the screen's start: its left, or its right in a right-to-left language.
    x: root.mirrored ? (root.parent?.width ?? 0) - 10 - root.width : 10
    y: 10
    width: 48
    height: 48
    padding: 10
    focusPolicy: Qt.StrongFocus
    // Named by where it goes ("Back to Learning"), so that it is not taken for a lesson's Back.
    Accessible.name: {
        const view = root.screen.navigator
        const below = view?.get(root.screen.StackView.index - 1, StackView.DontLoad) as ScreenPage
        const title = below?.screenTitle ?? ""
        //: The home screen, as the back arrow names it: "Back to Home".
        const homeName = qsTr("Home")
        //: The back arrow's name for a screen reader: %1 is the screen it returns to.
        return qsTr("Back to %1").arg(title === "" ? homeName : title)
    }

    // A screen reader's "Press", listed once: Qt lists it for every button and calls this
    // function for it, where a handler of Accessible.pressAction would list it a second time.
    function accessiblePressAction() {
        ButtonPress.press(root)
    }

    contentItem: MaterialIcon {
        name: root.mirrored ? "arrow_forward" : "arrow_back"
        size: 28
        color: Colors.actionStrong
    }

    background: Item {
        StateLayer {
            control: root
            radius: width / 2
        }

        FocusRing {
            shown: root.activeFocus
            radius: width / 2
        }
    }

    // The screen knows its way back: the desktop's back keys press this arrow (see
    // ScreenNavigator.goBack()).
    Binding {
        target: root.screen
        property: "backArrow"
        value: root
    }

    onClicked: {
        if (root.pending)
            return
        if (!root.delayed) {
            root.screen.navigator?.popScreen(root.screen)
            return
        }
        root.screen.forceActiveFocus()
        Qt.inputMethod.hide()
        popTimer.start()
    }

    Timer {
        id: popTimer

        interval: 250
        onTriggered: root.screen.navigator?.popScreen(root.screen)
    }
}
