// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin.Ui
import Tavorin.Learning

LessonTestCase {
    id: testCase

    name: "NumberLessons"

    // The texts every page shows, in order (boxes, tiles and rows are checked on their own).
    function test_pageTexts_data() {
        const b2d = "learning_binary_to_decimal"
        const d2b = "learning_decimal_to_binary"
        return [
            { tag: "binary to decimal, page 1", route: b2d, page: 0, texts: [
                "What is Binary?", "You count with 10 digits every day:",
                "This is called Decimal (base 10)", "Computers only use 2 digits:",
                "This is called Binary (base 2)",
                "Every number you know (like 42 or 255) can be written using just 0s and 1s."] },
            { tag: "binary to decimal, page 2", route: b2d, page: 1, texts: [
                "Place Values",
                "In decimal, each position is worth 10× more than the one to its right:",
                "1000", "100", "10", "1", "In binary, each position is worth 2× more:",
                "128", "64", "32", "16", "8", "4", "2", "1",
                "Each position doubles from right to left", "These values come from powers of 2:",
                "An 8-digit binary number can represent any value from 0 to 255. Need bigger "
                + "numbers? Just add more digits! For example, 16 digits gets you up to 65,535."] },
            { tag: "binary to decimal, page 3", route: b2d, page: 2, texts: [
                "Reading Binary", "Each digit in binary is either ON (1) or OFF (0).",
                "Let's read the number:", "00010101",
                "Only the ON bits matter! Ignore anything that is OFF. Here the 16, 4, and 1 "
                + "positions are ON."] },
            { tag: "binary to decimal, page 4", route: b2d, page: 3, texts: [
                "Adding It Up",
                "From the last page, we found the ON positions. Now just add them together:",
                "16 + 4 + 1 = 21", "That's it! Three steps to convert any binary number:",
                "1", "Write out the place values", "2", "Find which positions are ON",
                "3", "Add the ON values together", "00010101 in binary = 21 in decimal!"] },
            { tag: "binary to decimal, page 5", route: b2d, page: 4, texts: [
                "Try It Yourself!",
                "Use the three steps to convert this binary number. Take your time, then tap "
                + "below to check!", "00101010",
                "You've learned how to read binary! Head to Practice to test your skills."] },
            { tag: "decimal to binary, page 1", route: d2b, page: 0, texts: [
                "Going Backwards",
                "Before, we converted binary to decimal by adding up place values.",
                "00010101 → 21",
                "Now we need to go the other way. Given a decimal number, how do we write it in "
                + "binary?", "21 → ???",
                "The trick is to use the same place values, but this time we subtract instead of "
                + "add."] },
            { tag: "decimal to binary, page 2", route: d2b, page: 1, texts: [
                "The Method", "Start with your place values:",
                "128", "64", "32", "16", "8", "4", "2", "1",
                "Then go left to right and ask one question for each position:",
                "\"Does this value fit into what I have left?\"",
                "1", "YES → write 1, subtract the value", "2", "NO → write 0, move on",
                "3", "Repeat for every position",
                "That's the whole method! Let's walk through an example."] },
            { tag: "decimal to binary, page 3", route: d2b, page: 2, texts: [
                "Step by Step", "42 = 00101010"] },
            { tag: "decimal to binary, page 4", route: d2b, page: 3, texts: [
                "Another Example", "13 = 00001101",
                "The same method works for any number 0–255. Just work through each place value "
                + "left to right!"] },
            { tag: "decimal to binary, page 5", route: d2b, page: 4, texts: [
                "Try It Yourself!",
                "Convert this decimal number to binary. Work through each place value, then tap "
                + "to check!", "77",
                "You've learned decimal to binary! Head to Practice to test your skills."] },
        ]
    }

    function test_pageTexts(data) {
        const lesson = openLesson(data.route, 1280, 720)
        const shown = textsIn(goToPage(lesson, data.page))
        // Every expected text, in order, among what the page shows.
        let from = 0
        for (const text of data.texts) {
            const at = shown.indexOf(text, from)
            verify(at >= 0, "\"" + text + "\" after \"" + shown[from - 1] + "\" in " + JSON.stringify(shown))
            from = at + 1
        }
    }

    // The texts of the rows of a worked example, top to bottom.
    function rowTexts(rows: Item): list<string> {
        const texts = []
        for (let i = 0; i < rows.children.length; ++i) {
            const row = rows.children[i] as SubtractionRow
            if (row)
                texts.push(textsIn(row).join(" | "))
        }
        return texts
    }

    function test_workedExamples_data() {
        return [
            { tag: "42", page: 2, rows: "example42", heading: "Let's convert 42 to binary:", texts: [
                "128 | 0 | 42 < 128  →  skip",
                "64 | 0 | 42 < 64  →  skip",
                "32 | 1 | 42 ≥ 32 ✓  →  42 - 32 = 10",
                "16 | 0 | 10 < 16  →  skip",
                "8 | 1 | 10 ≥ 8 ✓  →  10 - 8 = 2",
                "4 | 0 | 2 < 4  →  skip",
                "2 | 1 | 2 ≥ 2 ✓  →  2 - 2 = 0",
                "1 | 0 | 0 < 1  →  skip"] },
            { tag: "13", page: 3, rows: "example13", heading: "Let's convert 13 to binary:", texts: [
                "128 | 0 | 13 < 128  →  skip",
                "64 | 0 | 13 < 64  →  skip",
                "32 | 0 | 13 < 32  →  skip",
                "16 | 0 | 13 < 16  →  skip",
                "8 | 1 | 13 ≥ 8 ✓  →  13 - 8 = 5",
                "4 | 1 | 5 ≥ 4 ✓  →  5 - 4 = 1",
                "2 | 0 | 1 < 2  →  skip",
                "1 | 1 | 1 ≥ 1 ✓  →  1 - 1 = 0"] },
        ]
    }

    function test_workedExamples(data) {
        const lesson = openLesson("learning_decimal_to_binary", 1280, 720)
        const page = goToPage(lesson, data.page)
        compare(rowTexts(findChild(page, data.rows)), data.texts)
        const heading = findItem(page, node => node instanceof ExampleHeading) as ExampleHeading
        compare(heading.Accessible.name, data.heading)
        // ON rows are green, OFF rows grey, down to the comparison.
        const rows = findChild(page, data.rows)
        for (let i = 0; i < rows.children.length; ++i) {
            const row = rows.children[i] as SubtractionRow
            if (!row)
                continue
            const comparison = row.children[2] as Text
            compare(comparison.color, row.isOn ? Colors.binary : Colors.textMuted)
        }
    }

    function test_powersRow() {
        const lesson = openLesson("learning_binary_to_decimal", 1280, 720)
        const row = findChild(goToPage(lesson, 1), "powersRow")
        const texts = textsIn(row)
        compare(texts.filter(text => text.startsWith("2") && text.length === 2),
                ["2⁷", "2⁶", "2⁵", "2⁴", "2³", "2²", "2¹", "2⁰"])
        compare(texts.filter(text => /^[0-9]+$/.test(text)),
                ["128", "64", "32", "16", "8", "4", "2", "1"])
    }

    // The columns of a bit row, left to right: what each says and whether it is lit.
    function columns(row: Item): list<string> {
        const found = []
        for (let i = 0; i < row.children.length; ++i) {
            const column = row.children[i] as BitColumn
            if (!column)
                continue
            const tile = findItem(column, node => node instanceof DigitTile) as DigitTile
            compare(tile.color, column.isOn ? Colors.binaryTile : Colors.sunken)
            compare(tile.border.color, column.isOn ? Colors.binaryEdge : Colors.sunkenEdge)
            found.push(textsIn(column).join(" "))
        }
        return found
    }

    function test_onlyTheOnColumnsAreLit() {
        const lesson = openLesson("learning_binary_to_decimal", 1280, 720)
        const row = findChild(goToPage(lesson, 2), "readingColumns")
        compare(columns(row), ["128 0 OFF", "64 0 OFF", "32 0 OFF", "16 1 ON", "8 0 OFF",
                               "4 1 ON", "2 0 OFF", "1 1 ON"])
    }

    function test_answersHiddenUntilShown_data() {
        return [
            { tag: "binary to decimal", route: "learning_binary_to_decimal",
              columns: ["0 -", "0 -", "1 32", "0 -", "1 8", "0 -", "1 2", "0 -"],
              result: "32 + 8 + 2 = 42" },
            { tag: "decimal to binary", route: "learning_decimal_to_binary",
              columns: ["128 0", "64 1", "32 0", "16 0", "8 1", "4 1", "2 0", "1 1"],
              result: "77 = 01001101" },
        ]
    }

    function test_answersHiddenUntilShown(data) {
        const lesson = openLesson(data.route, 1280, 720)
        const page = goToPage(lesson, 4)
        const answer = findChild(page, "answerBlock")
        verify(!answer.visible)
        verify(textsIn(page).indexOf(data.result) < 0)
        const show = findChild(page, "showAnswerButton")
        compare(show.text, "Show answer")
        mouseClick(show)
        tryCompare(answer, "opacity", 1)
        verify(!show.visible)
        compare(columns(findChild(page, "answerColumns")), data.columns)
        verify(textItem(answer, data.result).visible)
    }

    // The code a question box asks about stands in the middle of the box as drawn: the letter
    // spacing after its last digit takes no room. (00101010 begins and ends with a 0, so its
    // ink is centred exactly when its letters are.)
    function test_questionBoxCentred() {
        const page = goToPage(openLesson("learning_binary_to_decimal", 1280, 720), 4)
        const box = findChild(page, "questionBox")
        compare(box.text, "00101010")
        waitForDrawn(box)
        const ink = inkSpan(drawnImage(box), 0, box.height, true, c => c.r < 0.5 && c.g < 0.5)
        verify(Math.abs(ink.middle - box.width / 2) <= 0.75,
               "ink from " + ink.first + " to " + ink.last + " in a box " + box.width + " wide")
    }

    // On a narrow window the ten decimal tiles wrap onto a second, centred line; rows of place
    // values and bit columns keep to one line, sharing the width.
    function test_narrowWindow_data() {
        return [ { tag: "wide", width: 1280, decimalLines: 1 },
                 { tag: "narrow", width: 400, decimalLines: 2 } ]
    }

    function test_narrowWindow(data) {
        const lesson = openLesson("learning_binary_to_decimal", data.width, 900)
        const digits = findChild(goToPage(lesson, 0), "decimalDigits")
        const lines = []
        for (let i = 0; i < digits.children.length; ++i) {
            const line = digits.children[i]
            if (!(line instanceof Row))
                continue
            lines.push(line)
            fuzzyCompare(line.x + line.width / 2, digits.width / 2, 0.5)
        }
        compare(lines.length, data.decimalLines)

        const sameLine = row => {
            const tops = []
            for (let i = 0; i < row.children.length; ++i) {
                const child = row.children[i]
                if (child.width > 0)
                    tops.push(child.mapToItem(row, 0, 0).y)
            }
            verify(tops.length >= 4)
            verify(tops.every(top => top === tops[0]))
            const last = row.children[tops.length - 1]
            verify(last.mapToItem(row, last.width, 0).x <= row.width + 0.5)
        }
        const page2 = goToPage(lesson, 1)
        sameLine(findItem(page2, node => node instanceof ValueRow))
        sameLine(findChild(page2, "powersRow"))
        sameLine(findChild(goToPage(lesson, 2), "readingColumns"))
    }
}
