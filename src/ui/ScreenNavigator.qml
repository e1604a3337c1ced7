// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui

// Moves between screens by route name. Every push builds a fresh screen from the routes; a name
// outside them raises "Unknown route used: <name>" to the caller and changes nothing.
StackView {
    id: root

    required property ScreenRoutes routes
    property string initialRoute: "home"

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

    // The screen on top takes the keyboard focus, so Tab and the arrow keys work at once.
    onCurrentItemChanged: root.currentItem?.forceActiveFocus()

    Component.onCompleted: {
        const url = root.routes.screenUrl(root.initialRoute)
        root.push(url, { routeName: root.initialRoute }, StackView.Immediate)
    }
}
