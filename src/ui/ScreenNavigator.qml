// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui
import Tavorin.Ui.Access

// Moves between screens by route name. Every push builds a fresh screen from the routes; a name
// outside them raises "Unknown route used: <name>" to the caller and changes nothing.
StackView {
    id: root

    required property ScreenRoutes routes
    property string initialRoute: "home"

    // A right-to-left language turns every screen around: the back arrow, the lesson's pages and
    // buttons, the lists. Rows of binary digits, place values and codes keep their left-to-right
    // order (they turn mirroring off for themselves).
    LayoutMirroring.enabled: Language.rightToLeft
    LayoutMirroring.childrenInherit: true

    function pushNamed(name: string): Item {
        const url = root.routes.screenUrl(name)
        return root.push(url, { routeName: name }) as Item
    }

    function replaceNamed(name: string): Item {
        const url = root.routes.screenUrl(name)
        return root.replace(url, { routeName: name }) as Item
    }

    // Pops the given screen, and only while it is on top: a late or repeated press of a back
    // arrow never closes the screen beneath it. The bottom screen is never popped.
    function popScreen(screen: Item): bool {
        if (root.depth <= 1 || root.currentItem !== screen)
            return false
        root.pop()
        return true
    }

    // The name of the screen on top, for the window's title: "Practice – Tavorin", or "Tavorin"
    // alone on the home screen.
    readonly property string windowTitle: {
        const title = (root.currentItem as ScreenPage)?.screenTitle ?? ""
        //: The window's title on every screen but home: the screen's name, then the app's.
        return title === "" ? "Tavorin" : qsTr("%1 – Tavorin").arg(title)
    }

    // Goes back one screen as a click on the back arrow of the screen on top does, for the
    // desktop's back keys and the mouse's back button: the arrow takes the keys from a text
    // field, then is pressed (a lesson's pops a moment later). False on a screen without one, as
    // home.
    function goBack(): bool {
        const arrow = (root.currentItem as ScreenPage)?.backArrow ?? null
        if (arrow === null || !arrow.visible || !arrow.enabled)
            return false
        arrow.forceActiveFocus(Qt.OtherFocusReason)
        return ButtonPress.press(arrow)
    }

    // The screen on top takes the keyboard focus, on the item it names (or, coming back, on the
    // one the learner left it from), so Tab and the arrow keys work at once.
    onCurrentItemChanged: {
        const screen = root.currentItem as ScreenPage
        const target = screen?.focusTarget() ?? root.currentItem
        target?.forceActiveFocus()
    }

    Component.onCompleted: {
        const url = root.routes.screenUrl(root.initialRoute)
        root.push(url, { routeName: root.initialRoute }, StackView.Immediate)
    }
}
