// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin.Ui
import Tavorin.App

// Screens are pushed on a navigator in a visible item (a TestCase itself is not shown).
Item {
    id: stage

    width: 800
    height: 600

    TestCase {
        id: testCase

        name: "BackArrow"
        when: windowShown

        Component {
            id: navigatorComponent

            Navigator {
                width: 800
                height: 600
            }
        }

        Component {
            id: screenComponent

            ScreenPage {
                id: screen

                property alias delayed: arrow.delayed
                property alias arrow: arrow
                // Told when the screen is destroyed: a screen that is gone pops nothing more.
                property var life: ({ gone: false })

                Component.onDestruction: screen.life.gone = true

                TextField {
                    objectName: "field"
                    focus: true
                }

                BackArrow {
                    id: arrow

                    screen: screen
                }
            }
        }

        function stackOfThree(delayed) {
            const navigator = createTemporaryObject(navigatorComponent, stage)
            tryVerify(() => navigator.depth === 1 && !navigator.busy)
            const lower = navigator.push(screenComponent, { delayed: delayed })
            tryVerify(() => !navigator.busy)
            const upperLife = { gone: false }
            const upper = navigator.push(screenComponent, { delayed: delayed, life: upperLife })
            tryVerify(() => !navigator.busy)
            compare(navigator.depth, 3)
            return { navigator: navigator, lower: lower, upper: upper, upperLife: upperLife }
        }

        function test_arrowLooks() {
            const ctx = stackOfThree(false)
            const arrow = ctx.upper.arrow
            compare(arrow.x, 10)
            compare(arrow.y, 10)
            // Named by the screen it returns to, so that it is not taken for a lesson's Back.
            ctx.lower.screenTitle = "Learning"
            compare(arrow.Accessible.name, "Back to Learning")
            ctx.lower.screenTitle = ""
            compare(arrow.Accessible.name, "Back to Home")
            compare(arrow.contentItem.text, "arrow_back")
            compare(arrow.contentItem.font.pixelSize, 28)
            compare(arrow.contentItem.color, Colors.actionStrong)
        }

        function test_doubleClickClosesOneScreen_data() {
            return [ { tag: "immediate", delayed: false }, { tag: "delayed", delayed: true } ]
        }

        function test_doubleClickClosesOneScreen(data) {
            const ctx = stackOfThree(data.delayed)
            mouseClick(ctx.upper.arrow)
            mouseClick(ctx.upper.arrow)
            tryVerify(() => ctx.navigator.depth === 2 && !ctx.navigator.busy, 1000)
            // Once the closed screen is gone, no press of its arrow can pop another one.
            tryVerify(() => ctx.upperLife.gone)
            compare(ctx.navigator.depth, 2)
            compare(ctx.navigator.currentItem, ctx.lower)
        }

        function test_delayedArrowDropsFocusThenWaits() {
            const ctx = stackOfThree(true)
            const field = findChild(ctx.upper, "field")
            field.forceActiveFocus()
            verify(field.activeFocus)
            mouseClick(ctx.upper.arrow)
            verify(!field.activeFocus)
            verify(ctx.upper.arrow.pending)
            compare(ctx.navigator.depth, 3)
            tryCompare(ctx.navigator, "depth", 2, 400)
        }
    }
}
