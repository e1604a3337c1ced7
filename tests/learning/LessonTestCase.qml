// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtTest
import "../support"
import Tavorin.Learning
import Tavorin.App

// The learning screens' tests run in the real window: open it, push a route, turn pages and
// read what is shown.
ScreenTestCase {
    id: testCase

    when: windowShown

    Component {
        id: appComponent

        MainWindow {}
    }

    function openApp(width: int, height: int): Item {
        const app = createTemporaryObject(appComponent, testCase, { width: width, height: height })
        verify(app)
        const navigator = findChild(app.contentItem, "navigator") as Navigator
        tryVerify(() => navigator.currentItem !== null && !navigator.busy)
        return navigator
    }

    // Puts the route's screen on top at once: the transitions of the navigator are not what
    // these tests are about, only the screens it ends with.
    function push(navigator: Item, route: string): Item {
        navigator.push(navigator.routes.screenUrl(route), { routeName: route }, StackView.Immediate)
        tryVerify(() => !navigator.busy)
        return navigator.currentItem
    }

    // A lesson opened on the screens the learner opens it from: home, the learning menu, the
    // lesson.
    function openLesson(route: string, width: int, height: int): Item {
        const navigator = openApp(width, height)
        push(navigator, "learning")
        const lesson = push(navigator, route) as LessonFrame
        verify(lesson)
        waitForDrawn(lesson)
        tryVerify(() => pagesBuilt(lesson))
        return lesson
    }

    function pageView(lesson: Item): SwipeView {
        return findChild(lesson, "pageView") as SwipeView
    }

    // Whether no page of the lesson is being built in the background. A window closed while one
    // is can bring the test program down, so a test leaves no page half built.
    function pagesBuilt(lesson: Item): bool {
        const view = pageView(lesson)
        for (let i = 0; i < view.count; ++i) {
            if ((view.itemAt(i) as Loader).status === Loader.Loading)
                return false
        }
        return true
    }

    function pageItem(lesson: Item, index: int): Item {
        return (pageView(lesson).itemAt(index) as Loader).item as LessonPage
    }

    // Whether the pages stand still on the page the lesson shows.
    function settled(lesson: Item): bool {
        const list = pageView(lesson).contentItem as ListView
        const place = lesson.lessonState.currentPage * list.width
        return !list.moving && !lesson.turning && Math.abs(list.contentX - place) < 0.5
    }

    // Whether a turn to another page is under way and has carried the pages part of the way
    // from the page on show.
    function turningAway(lesson: Item): bool {
        const list = pageView(lesson).contentItem as ListView
        const place = lesson.lessonState.currentPage * list.width
        return lesson.turning && Math.abs(list.contentX - place) >= 0.5
    }

    // Turns to a page and waits until it has settled and been drawn as the learner sees it.
    function goToPage(lesson: Item, index: int): Item {
        lesson._goToPage(index)
        tryVerify(() => lesson.lessonState.currentPage === index && settled(lesson)
                  && pageItem(lesson, index) !== null)
        waitForDrawn(pageItem(lesson, index))
        tryVerify(() => pagesBuilt(lesson))
        return pageItem(lesson, index)
    }

    // Drags the page sideways by a share of its width (positive: towards the next page) and
    // lets go, then waits until the pages have settled. A quick drag is let go of in full
    // motion; a slow one moves for most of a second and is held still before it is let go.
    function drag(lesson: Item, share: real, quick: bool) {
        const view = pageView(lesson)
        const from = share > 0 ? view.width * 0.8 : view.width * 0.2
        const to = from - share * view.width
        const y = view.height / 2
        const steps = quick ? 5 : 20
        mousePress(view, from, y)
        for (let step = 1; step <= steps; ++step)
            mouseMove(view, from + (to - from) * step / steps, y, quick ? 10 : 40)
        mouseRelease(view, to, y, Qt.LeftButton, Qt.NoModifier, quick ? -1 : 250)
        tryVerify(() => settled(lesson))
    }

    // One swipe from right to left (forward) or left to right (backward) across the page.
    function swipe(lesson: Item, forward: bool) {
        drag(lesson, forward ? 0.6 : -0.6, true)
    }

    // A text as it reads on screen: without the invisible marks that keep a binary number in
    // order inside a right-to-left sentence.
    function readable(text: string): string {
        return text.replace(/[\u2066-\u2069]/g, "")
    }

    // The texts of the visible Text items under an item, in tree order.
    function textsIn(item: Item): list<string> {
        const texts = []
        const walk = node => {
            if (!node.visible)
                return
            if (node instanceof Text)
                texts.push(readable(node.text))
            // A list property is not iterable with for...of in this Qt version.
            for (let i = 0; i < node.children.length; ++i)
                walk(node.children[i])
        }
        walk(item)
        return texts
    }

    // The first item under root, in tree order, for which matches() holds.
    function findItem(root: Item, matches): Item {
        if (matches(root))
            return root
        for (let i = 0; i < root.children.length; ++i) {
            const found = findItem(root.children[i], matches)
            if (found)
                return found
        }
        return null
    }

    function textItem(root: Item, text: string): Text {
        return findItem(root, node => node instanceof Text && readable(node.text) === text) as Text
    }

    // The first and last row (or column, `across`) between two edges of an image that hold a
    // pixel of a kind.
    function inkSpan(image, from, to, across, isInk) {
        const lines = across ? image.width : image.height
        let first = -1
        let last = -1
        for (let line = 0; line < lines; ++line) {
            for (let at = from; at < to; ++at) {
                if (isInk(across ? image.pixel(line, at) : image.pixel(at, line))) {
                    if (first < 0)
                        first = line
                    last = line
                    break
                }
            }
        }
        return { first: first, last: last, middle: (first + last + 1) / 2 }
    }

    function isGreyInk(c) {
        return c.r < 0.85 && Math.abs(c.r - c.g) < 0.05 && Math.abs(c.g - c.b) < 0.05
    }

    // Fails unless the screen of a route builds, with what stops it.
    function verifyScreenBuilds(route: string) {
        const component = Qt.createComponent(RouteTable.screenUrl(route))
        const errors = component.status === Component.Ready ? "" : component.errorString()
        component.destroy()
        verify(errors === "", "the screen of " + route + " does not build: " + errors)
    }
}
