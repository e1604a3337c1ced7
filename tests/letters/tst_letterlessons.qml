// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtTest
import "../learning"
import Tavorin.Ui
import Tavorin.Learning

LessonTestCase {
    id: testCase

    name: "LetterLessons"

    // Every item under `item`, in tree order, for which `test` holds.
    function collect(item, test) {
        let found = []
        // A list property is not iterable with for...of in this Qt version.
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (test(child))
                found.push(child)
            found = found.concat(collect(child, test))
        }
        return found
    }

    function named(item, name) {
        return collect(item, child => child.objectName === name)
    }

    // The digits a row of split-digit tiles shows, prefix group first: ["010", "01101"].
    function codeGroups(row) {
        const digits = collect(row, child => child instanceof SplitDigit)
        const group = prefix => digits.filter(d => d.prefix === prefix).map(d => d.digit).join("")
        return [group(true), group(false)]
    }

    // What a page shows, in tree order: its texts (rich text by its plain reading), no icons.
    function shownTexts(page) {
        return collect(page, c => c instanceof Text && !(c instanceof MaterialIcon) && c.visible
                                  && c.text !== "")
            .map(t => t.textFormat === Text.RichText ? t.Accessible.name : readable(t.text))
    }

    function test_pageTexts_data() {
        const b2t = "learning_binary_to_text"
        const t2b = "learning_text_to_binary"
        return [
            { tag: "binary to text, page 1", route: b2t, page: 0, texts: [
                "What is ASCII?",
                "Computers only understand numbers. So every letter is assigned a number using a "
                + "system called ASCII.",
                "A", "65", "B", "66", "C", "67", "...", "Z", "90",
                "You could convert binary to decimal, then look up the character. But there's a "
                + "much faster shortcut!"] },
            { tag: "binary to text, page 2", route: b2t, page: 1, texts: [
                "The 3 + 5 Split",
                "Every letter in binary is 8 digits. The shortcut is to split it into two parts:",
                "0", "1", "0", "0", "0", "1", "1", "1",
                "First 3 digits", "Upper or lowercase?", "Last 5 digits", "Position in alphabet",
                "010", "Uppercase", "011", "Lowercase",
                "Just two prefixes to remember: 010 for UPPER, 011 for lower."] },
            { tag: "binary to text, page 3", route: b2t, page: 2, texts: [
                "The Last 5 Digits",
                "The last 5 digits tell you the position in the alphabet. Convert them to decimal "
                + "using the place values:",
                "16", "8", "4", "2", "1",
                "0", "0", "0", "0", "1", "1", "A", "  (1st letter)",
                "0", "0", "1", "1", "0", "6", "F", "  (6th letter)",
                "1", "1", "0", "1", "0", "26", "Z", "  (26th letter)",
                "The last 5 digits give you a number from 1–26, which matches A–Z perfectly!"] },
            { tag: "binary to text, page 4", route: b2t, page: 3, texts: [
                "Full Example", "Let's convert this binary to a letter:",
                "0", "1", "0", "0", "1", "0", "1", "0", "Prefix", "Position",
                "1", "Check the prefix", "010", "Uppercase",
                "2", "Convert last 5 digits", "0", "1", "0", "1", "0", "8 + 2 = 10",
                "3", "Find the 10th letter", "10th letter → J",
                "01001010 = J"] },
            { tag: "binary to text, page 5", route: b2t, page: 4, texts: [
                "Try It Yourself!", "Use the shortcut to figure out what letter this is:",
                "0", "1", "1", "0", "1", "0", "0", "0",
                "Prefix", "Upper or lower?", "Position", "Which letter?", "Show answer",
                "You've learned the shortcut! Head to Practice to test your skills."] },
            { tag: "text to binary, page 1", route: t2b, page: 0, texts: [
                "Going Backwards", "Before, we used the 3+5 shortcut to read binary as text:",
                "01001010 → J",
                "Now we need to go the other way. Given a letter, how do we write it in binary?",
                "J → ???",
                "The same 3+5 shortcut works in reverse! Just build the prefix and position "
                + "instead of reading them."] },
            { tag: "text to binary, page 2", route: t2b, page: 1, texts: [
                "The Method", "Given any letter, ask two questions:",
                "1", "Is it uppercase or lowercase?", "010", "Uppercase", "011", "Lowercase",
                "2", "What position is it in the alphabet?", "A = 1", "B = 2", "C = 3", "...",
                "3", "Convert that position to 5-digit binary",
                "Then just combine the 3-digit prefix with the 5-digit position. Done!"] },
            { tag: "text to binary, page 3", route: t2b, page: 2, texts: [
                "Converting the Position",
                "The position number needs to become 5 binary digits. Use the same subtraction "
                + "method from Decimal to Binary, but with only 5 place values:",
                "16", "8", "4", "2", "1", "Example: convert position 10 (letter J):",
                "16", "0", "10 < 16  →  skip", "8", "1", "10 ≥ 8 ✓  →  10 - 8 = 2",
                "4", "0", "2 < 4  →  skip", "2", "1", "2 ≥ 2 ✓  →  2 - 2 = 0",
                "1", "0", "0 < 1  →  skip", "Position 10 = 01010"] },
            { tag: "text to binary, page 4", route: t2b, page: 3, texts: [
                "Full Example", "Let's convert the letter M to binary:", "M",
                "1", "Uppercase or lowercase?", "M is uppercase", "010",
                "2", "What position in the alphabet?", "M is the 13th letter",
                "3", "Convert 13 to 5-digit binary", "13 → 01101",
                "4", "Combine prefix + position", "0", "1", "0", "0", "1", "1", "0", "1",
                "M = 01001101"] },
            { tag: "text to binary, page 5", route: t2b, page: 4, texts: [
                "Try It Yourself!", "Convert this letter to binary using the shortcut:", "r",
                "Hint: Is it upper or lower? What position in the alphabet?", "Show answer",
                "You've learned text to binary! Head to Practice to test your skills."] },
        ]
    }

    function test_pageTexts(data) {
        compare(shownTexts(goToPage(openLesson(data.route, 1280, 720), data.page)), data.texts)
    }

    function test_splitDiagrams_data() {
        return [
            { tag: "page 2", page: 1, groups: ["010", "00111"],
              captions: ["First 3 digits", "Upper or lowercase?", "Last 5 digits",
                         "Position in alphabet"] },
            { tag: "page 4", page: 3, groups: ["010", "01010"], captions: ["Prefix", "Position"] },
            { tag: "page 5", page: 4, groups: ["011", "01000"],
              captions: ["Prefix", "Upper or lower?", "Position", "Which letter?"] },
        ]
    }

    function test_splitDiagrams(data) {
        const page = goToPage(openLesson("learning_binary_to_text", 1280, 720), data.page)
        const diagrams = collect(page, child => child instanceof SplitDiagram)
        compare(diagrams.length, 1)
        compare(codeGroups(diagrams[0]), data.groups)
        const prefixCaption = named(diagrams[0], "prefixCaption")[0]
        const positionCaption = named(diagrams[0], "positionCaption")[0]
        compare(prefixCaption.width, 114)
        compare(positionCaption.width, 190)
        compare(textsIn(prefixCaption).concat(textsIn(positionCaption)), data.captions)

        // Each caption stands centred under its own group of tiles.
        for (const [caption, prefix] of [[prefixCaption, true], [positionCaption, false]]) {
            const tiles = collect(diagrams[0], c => c instanceof SplitDigit && c.prefix === prefix)
            const left = tiles[0].mapToItem(page, 0, 0).x
            const right = tiles[tiles.length - 1].mapToItem(page, tiles[tiles.length - 1].width, 0).x
            compare(caption.mapToItem(page, 0, 0).x, left)
            compare(caption.mapToItem(page, caption.width, 0).x, right)
        }
    }

    function test_positionConvertedBySubtraction() {
        const page = goToPage(openLesson("learning_text_to_binary", 1280, 720), 2)
        const rows = collect(page, child => child instanceof SubtractionRow)
        compare(rows.length, 5)
        compare(rows.map(row => collect(row, c => c instanceof DigitTile)[0].text),
                ["0", "1", "0", "1", "0"])
        compare(rows.map(row => row.remainder), [10, 10, 2, 2, 0])
        compare(rows.map(row => row.placeValue), [16, 8, 4, 2, 1])
        compare(rows.map(row => row.valueWidth), [30, 30, 30, 30, 30])
    }

    function test_codeRows() {
        const lesson = openLesson("learning_text_to_binary", 1280, 720)
        const example = collect(goToPage(lesson, 3), child => child instanceof CodeRow)
        compare(example.length, 1)
        compare(codeGroups(example[0]), ["010", "01101"])

        const drill = goToPage(lesson, 4)
        mouseClick(named(drill, "showAnswerButton")[0])
        const answer = collect(drill, child => child instanceof CodeRow)
        compare(answer.length, 1)
        tryCompare(answer[0], "visible", true)
        compare(codeGroups(answer[0]), ["011", "10010"])
    }

    function test_answerHiddenUntilShown_data() {
        return [
            { tag: "binary to text", route: "learning_binary_to_text",
              answer: ["Prefix: ", "011", " → ", "Lowercase",
                       "Position: ", "01000", " → ", "8", "th letter", "01101000 = h"] },
            { tag: "text to binary", route: "learning_text_to_binary",
              answer: ["Case: ", "lowercase", " → ", "011",
                       "Position: ", "r is 18th", " → ", "10010",
                       "0", "1", "1", "1", "0", "0", "1", "0", "r = 01110010"] },
        ]
    }

    // The answer block shows nothing until "Show answer", then all of it, just before the
    // closing panel.
    function test_answerHiddenUntilShown(data) {
        const page = goToPage(openLesson(data.route, 1280, 720), 4)
        const answerBlock = named(page, "answerBlock")[0]
        const before = shownTexts(page)
        compare(shownTexts(answerBlock), [])
        for (const text of ["Lowercase", "lowercase", "8", "r is 18th", "01101000 = h",
                            "r = 01110010"])
            verify(!before.includes(text), text)

        mouseClick(named(page, "showAnswerButton")[0])
        tryCompare(answerBlock, "opacity", 1)
        compare(shownTexts(answerBlock), data.answer)
        const after = shownTexts(page)
        compare(after.slice(after.length - 1 - data.answer.length, after.length - 1), data.answer)
    }

    function test_completionRecordedUnderLessonKey_data() {
        return [
            { tag: "binary to text", route: "learning_binary_to_text", key: "binary_to_text" },
            { tag: "text to binary", route: "learning_text_to_binary", key: "text_to_binary" },
        ]
    }

    function test_completionRecordedUnderLessonKey(data) {
        const lesson = openLesson(data.route, 1280, 720)
        const spy = createTemporaryObject(signalSpyComponent, testCase,
                                          { target: lesson.lessonState,
                                            signalName: "lessonCompleted" })
        goToPage(lesson, 4)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], data.key)
    }

    Component {
        id: signalSpyComponent

        SignalSpy {}
    }

    Component {
        id: stepRowsComponent

        Rectangle {
            color: "white"
            width: 340
            height: 140

            StepRow {
                y: 20
                number: "1"
                text: "Is it uppercase or lowercase?"
                wrapText: true
            }

            StepRow {
                y: 80
                number: "1"
                text: "Is it uppercase or lowercase?"
            }
        }
    }

    // A step that may wrap sets its first line level with its number, as a one-line step does.
    function test_wrappingStepLevelWithItsNumber() {
        const lesson = openLesson("learning_text_to_binary", 1280, 720)
        const rows = createTemporaryObject(stepRowsComponent, lesson, { x: 100, y: 100, z: 10 })
        waitForDrawn(rows)
        const offset = row => {
            const image = drawnImage(row)
            const circle = inkSpan(image, 0, 28, false, c => c.r + c.g + c.b < 1)
            const text = inkSpan(image, 40, image.width, false, isGreyInk)
            return text.middle - circle.middle
        }
        const wrapping = offset(rows.children[0])
        const oneLine = offset(rows.children[1])
        verify(Math.abs(wrapping - oneLine) <= 0.5,
               "wrapping " + wrapping + ", one line " + oneLine)
        verify(Math.abs(oneLine) <= 1.5, "one line " + oneLine)
    }

    // On a narrow window the notes "(1st letter)" and so on wrap onto lines of their own and
    // start at the row's left edge, without the two blanks that part them from a letter.
    function test_wrappedNotesStartAtTheEdge() {
        const page = goToPage(openLesson("learning_binary_to_text", 400, 1200), 2)
        const notes = named(page, "note")
        compare(notes.length, 3)
        for (const note of notes) {
            const flow = note.parent
            verify(note.y > 0 && note.x === 0, "the note has a line of its own")
            const image = drawnImage(flow)
            const ink = inkSpan(image, note.y, note.y + note.height, true, isGreyInk)
            verify(ink.first >= 0 && ink.first <= 2, note.text + " starts at " + ink.first)
        }
    }

    // On the narrowest window every page keeps its content inside the card.
    function test_narrowPagesStayInsideTheCard_data() {
        const rows = []
        for (const route of ["learning_binary_to_text", "learning_text_to_binary"]) {
            for (let page = 0; page < 5; ++page)
                rows.push({ tag: route + " page " + (page + 1), route: route, page: page })
        }
        return rows
    }

    function test_narrowPagesStayInsideTheCard(data) {
        const page = goToPage(openLesson(data.route, 400, 900), data.page)
        const show = named(page, "showAnswerButton")
        if (show.length > 0)
            mouseClick(show[0])
        const scroller = named(page, "pageScroller")[0]
        tryVerify(() => collect(page, c => c.objectName === "answerBlock" && c.opacity === 1)
                  .length === show.length)
        for (const text of collect(page, c => c instanceof Text && c.visible && c.text !== "")) {
            const left = text.mapToItem(scroller, 0, 0).x
            const right = text.mapToItem(scroller, text.width, 0).x
            verify(left >= 0 && right <= scroller.width,
                   "\"" + text.text + "\" spans " + left + " to " + right)
        }
    }
}
