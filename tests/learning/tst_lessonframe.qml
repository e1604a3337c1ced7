// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin.Learning
import Tavorin.Practice

LessonTestCase {
    id: testCase

    name: "LessonFrame"

    SignalSpy {
        id: completions

        signalName: "lessonCompleted"
    }

    // A lesson whose pages each hold one paragraph that notes the first width it is given.
    Component {
        id: measuredLesson

        LessonFrame {
            lessonKey: "binary_to_decimal"
            pages: [measuredPage, measuredPage, measuredPage, measuredPage, measuredPage]
        }
    }

    Component {
        id: measuredPage

        LessonPage {
            BodyText {
                property real firstWidth: -1

                objectName: "measuredText"
                text: "Each digit in binary is either ON or OFF, and each place is worth twice the one to its right."
                onWidthChanged: if (firstWidth === -1) firstWidth = width
            }
        }
    }

    function openWatched(route: string): Item {
        const lesson = openLesson(route, 1280, 720)
        completions.clear()
        completions.target = lesson.lessonState
        return lesson
    }

    function button(lesson: Item, name: string): Button {
        return findChild(lesson, name) as Button
    }

    function test_opensOnThePageOne_data() {
        return [
            { tag: "binary to decimal", route: "learning_binary_to_decimal", title: "What is Binary?" },
            { tag: "decimal to binary", route: "learning_decimal_to_binary", title: "Going Backwards" },
        ]
    }

    function test_opensOnThePageOne(data) {
        const lesson = openWatched(data.route)
        compare(lesson.lessonState.currentPage, 0)
        verify(textItem(pageItem(lesson, 0), data.title))
        compare(button(lesson, "nextButton").text, "Next")
        const dots = findChild(lesson, "dotIndicator")
        tryVerify(() => dots.children[0].width === 24 && dots.children[1].width === 8)
        verify(!lesson.lessonState.showAnswer)
        compare(completions.count, 0)
    }

    // The pages beside the one on show are built only once the lesson has been drawn; a learner
    // who turns the page at once still gets the whole page.
    function test_pageTurnedAtOnceIsWhole() {
        const navigator = openApp(1280, 720)
        push(navigator, "learning")
        navigator.pushNamed("learning_binary_to_decimal")
        const lesson = navigator.currentItem as LessonFrame
        verify(textItem(pageItem(lesson, 0), "What is Binary?"))
        compare(pageItem(lesson, 1), null)
        button(lesson, "nextButton").clicked()
        tryVerify(() => lesson.lessonState.currentPage === 1 && settled(lesson))
        verify(textItem(pageItem(lesson, 1), "Place Values"))
    }

    // A page is built at its size: its texts are laid out once, at the width they are shown at,
    // not first at none and then again.
    function test_pageBuiltAtItsSize() {
        const navigator = openApp(1280, 720)
        const lesson = navigator.push(measuredLesson) as LessonFrame
        tryVerify(() => !navigator.busy)
        const text = findChild(pageItem(lesson, 0), "measuredText") as BodyText
        // A reading column: the card 648 wide in a wide window, less its 24 px margins.
        compare(text.width, 648 - 2 * 24)
        compare(text.firstWidth, text.width)
    }

    // Back keeps its place at the left of the row on the first page, but shows and does nothing.
    function test_backIsHiddenButPlacedOnTheFirstPage() {
        const lesson = openWatched("learning_binary_to_decimal")
        const back = button(lesson, "backButton")
        compare(back.opacity, 0)
        verify(!back.enabled)
        compare(back.mapToItem(lesson, 0, 0).x, (lesson.width - 648) / 2)
        verify(back.width > 0)
        mouseClick(back)
        tryVerify(() => settled(lesson))
        compare(lesson.lessonState.currentPage, 0)

        goToPage(lesson, 1)
        compare(back.opacity, 1)
        verify(back.enabled)
        mouseClick(back)
        tryCompare(lesson.lessonState, "currentPage", 0)
    }

    // The glyph a button draws beside its label, and on which side: "chevron_right after".
    function iconSide(control) {
        let icon = null
        let label = null
        const parts = control.contentItem.children
        for (let i = 0; i < parts.length; ++i) {
            if (!parts[i].visible)
                continue
            if (parts[i].font.family === "Material Icons")
                icon = parts[i]
            else if (parts[i].text === control.text)
                label = parts[i]
        }
        verify(icon && label, control.objectName)
        return icon.text + (icon.x > label.x ? " after" : " before")
    }

    // Next steps one page at a time; only the last page offers "Practice". The dots follow. The
    // chevron points on after Next and after Practice, and back before Back.
    function test_nextStepsThroughThePages() {
        const lesson = openWatched("learning_decimal_to_binary")
        const next = button(lesson, "nextButton")
        const dots = findChild(lesson, "dotIndicator")
        const labels = ["Next", "Next", "Next", "Next", "Practice"]
        for (let page = 0; page < 5; ++page) {
            compare(lesson.lessonState.currentPage, page)
            compare(next.text, labels[page])
            compare(iconSide(next), "chevron_right after")
            compare(iconSide(button(lesson, "backButton")), "chevron_left before")
            tryVerify(() => dots.children[page].width === 24)
            for (let other = 0; other < 5; ++other) {
                if (other !== page)
                    tryCompare(dots.children[other], "width", 8)
            }
            compare(completions.count, page === 4 ? 1 : 0)
            if (page < 4) {
                mouseClick(next)
                tryCompare(lesson.lessonState, "currentPage", page + 1)
            }
        }
        compare(completions.signalArguments[0][0], "decimal_to_binary")
    }

    function test_swipingToTheEndRecordsOnce() {
        const lesson = openWatched("learning_binary_to_decimal")
        for (let page = 1; page <= 4; ++page) {
            swipe(lesson, true)
            compare(lesson.lessonState.currentPage, page)
        }
        compare(button(lesson, "nextButton").text, "Practice")
        compare(completions.count, 1)
        compare(completions.signalArguments[0][0], "binary_to_decimal")
    }

    // The page on show changes when the pages arrive, not when Next is pressed: a second click
    // while they move acts on the page they are leaving, so page 5 is never skipped.
    function test_doubleClickOnNext() {
        const lesson = openWatched("learning_binary_to_decimal")
        const navigator = lesson.navigator
        const next = button(lesson, "nextButton")
        goToPage(lesson, 3)
        atRealSpeed(() => {
            mouseClick(next)
            compare(lesson.lessonState.currentPage, 3)
            compare(next.text, "Next")
            tryVerify(() => turningAway(lesson))
            mouseClick(next)
        })
        tryVerify(() => settled(lesson) && lesson.lessonState.currentPage === 4)
        // Had the second click acted on page 5, the drill would be on its way in by now.
        tryVerify(() => !navigator.busy)
        compare(navigator.currentItem, lesson)
        compare(navigator.depth, 3)
        compare(next.text, "Practice")
        compare(completions.count, 1)
        verify(textItem(pageItem(lesson, 4), "Try It Yourself!"))
    }

    // A drag turns the page only past half the page or as a flick, and never by more than one.
    function test_dragging_data() {
        return [
            { tag: "slow, a tenth forward", share: 0.1, quick: false, page: 2 },
            { tag: "slow, a tenth back", share: -0.1, quick: false, page: 2 },
            { tag: "slow, two fifths forward", share: 0.4, quick: false, page: 2 },
            { tag: "slow, three fifths forward", share: 0.6, quick: false, page: 3 },
            { tag: "slow, three fifths back", share: -0.6, quick: false, page: 1 },
            { tag: "flick, a tenth forward", share: 0.1, quick: true, page: 3 },
            { tag: "flick, a tenth back", share: -0.1, quick: true, page: 1 },
            { tag: "flick, nine tenths forward", share: 0.9, quick: true, page: 3 },
        ]
    }

    function test_dragging(data) {
        const lesson = openWatched("learning_binary_to_decimal")
        goToPage(lesson, 2)
        drag(lesson, data.share, data.quick)
        compare(lesson.lessonState.currentPage, data.page)
        compare(button(lesson, "nextButton").text, "Next")
        tryVerify(() => !lesson.turning)
        verify(settled(lesson))
    }

    // A new window size keeps the pages lined up with the window, even in the middle of a turn.
    function test_resizeKeepsThePage() {
        const lesson = openWatched("learning_decimal_to_binary")
        const window = lesson.Window.window
        goToPage(lesson, 2)
        atRealSpeed(() => {
            mouseClick(button(lesson, "nextButton"))
            tryVerify(() => turningAway(lesson))
            window.width = 400
            window.height = 800
        })
        tryCompare(lesson, "width", 400)
        tryVerify(() => settled(lesson) && lesson.lessonState.currentPage === 3)
        compare(pageItem(lesson, 3).mapToItem(lesson, 0, 0).x, 0)

        window.width = 1280
        tryCompare(lesson, "width", 1280)
        tryVerify(() => settled(lesson))
        compare(lesson.lessonState.currentPage, 3)
        compare(pageItem(lesson, 3).mapToItem(lesson, 0, 0).x, 0)
    }

    // Leaving the last page and coming back records nothing more and hides the answer again.
    function test_backAndForthOnTheLastPage() {
        const lesson = openWatched("learning_binary_to_decimal")
        let last = goToPage(lesson, 4)
        mouseClick(findChild(last, "showAnswerButton"))
        tryVerify(() => findChild(last, "answerBlock").opacity === 1)

        swipe(lesson, false)
        compare(lesson.lessonState.currentPage, 3)
        verify(!lesson.lessonState.showAnswer)
        mouseClick(button(lesson, "nextButton"))
        tryCompare(lesson.lessonState, "currentPage", 4)
        last = pageItem(lesson, 4)
        tryCompare(findChild(last, "answerBlock"), "visible", false)
        verify(findChild(last, "showAnswerButton").visible)
        compare(completions.count, 1)
    }

    function test_closingEarlyRecordsNothing() {
        const lesson = openWatched("learning_decimal_to_binary")
        const navigator = lesson.navigator
        goToPage(lesson, 3)
        const arrow = findChild(lesson, "backArrow")
        mouseClick(arrow)
        verify(arrow.pending)
        compare(navigator.currentItem, lesson)
        tryVerify(() => navigator.currentItem.objectName === "LearningPage" && !navigator.busy, 1000)
        compare(completions.count, 0)
    }

    function test_pageDispatcher_data() {
        return [
            { tag: "first", index: 0, page: 0 }, { tag: "last", index: 4, page: 4 },
            { tag: "before the first", index: -1, page: 0 }, { tag: "past the last", index: 5, page: 0 },
            { tag: "far past", index: 42, page: 0 },
        ]
    }

    function test_pageDispatcher(data) {
        const lesson = openWatched("learning_binary_to_decimal")
        compare(lesson._buildPage(data.index), lesson.pages[data.page])
    }

    // "Practice" puts another screen in place of the lesson, so leaving it lands on the menu.
    function test_practiceReplacesTheLesson() {
        const lesson = openWatched("learning_binary_to_decimal")
        const navigator = lesson.navigator
        lesson.drillRoute = "learning" // a screen that stands in for the drill
        goToPage(lesson, 4)
        mouseClick(button(lesson, "nextButton"))
        tryVerify(() => !navigator.busy && navigator.currentItem !== lesson)
        compare(navigator.depth, 3)
        compare(navigator.currentItem.routeName, "learning")
        compare(navigator.get(1).objectName, "LearningPage")
    }

    function test_practiceOpensTheDrill_data() {
        return [
            { tag: "binary to decimal", route: "learning_binary_to_decimal",
              drill: "practice_binary_to_decimal", screen: "PracticeBinaryToDecimalPage" },
            { tag: "decimal to binary", route: "learning_decimal_to_binary",
              drill: "practice_decimal_to_binary", screen: "PracticeDecimalToBinaryPage" },
            { tag: "binary to text", route: "learning_binary_to_text",
              drill: "practice_binary_to_text", screen: "PracticeBinaryToTextPage" },
            { tag: "text to binary", route: "learning_text_to_binary",
              drill: "practice_text_to_binary", screen: "PracticeTextToBinaryPage" },
        ]
    }

    function test_practiceOpensTheDrill(data) {
        verifyScreenBuilds(data.drill)
        const lesson = openWatched(data.route)
        const navigator = lesson.navigator
        compare(lesson.drillRoute, data.drill)
        goToPage(lesson, 4)
        mouseClick(button(lesson, "nextButton"))
        tryVerify(() => !navigator.busy && navigator.currentItem.objectName === data.screen)
        compare(navigator.depth, 3)
        navigator.pop()
        tryVerify(() => !navigator.busy)
        compare(navigator.currentItem.objectName, "LearningPage")
    }
}
