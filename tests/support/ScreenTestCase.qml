// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtTest
import TavorinTesting

// A TestCase that reads an item's pixels as drawn in its window. Screen tests run animations
// fifty times faster.
TestCase {
    // Runs body with animations at their real pace, for a test that looks at one in motion.
    function atRealSpeed(body) {
        Animations.realSpeed = true
        try {
            body()
        } finally {
            Animations.realSpeed = false
        }
    }

    // Waits until the window has drawn the item as it is now. A window at rest draws no frame
    // by itself, so one is asked for.
    function waitForDrawn(item: Item) {
        item.Window.window.update()
        verify(waitForRendering(item), "the window draws a frame")
    }

    // grabImage() crops the window at the item's own x and y, which is the item's place in the
    // window only for an item at the window's origin. This grabs the whole window instead and
    // reads it at the item's place in the scene.
    function drawnImage(item) {
        const root = item.Window.window.contentItem
        const image = grabImage(root)
        const at = item.mapToItem(root, 0, 0)
        const left = Math.round(at.x)
        const top = Math.round(at.y)
        return { width: Math.round(item.width), height: Math.round(item.height),
                 pixel: (x, y) => image.pixel(left + x, top + y) }
    }
}
