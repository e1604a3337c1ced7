import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin

TestCase {
    id: testCase

    name: "LetterLessons"
    when: windowShown

    Component {
        id: appComponent

        MyApp {}
    }

    function openApp(width, height) {
        const app = createTemporaryObject(appComponent, testCase,
                                          { width: width ?? 1280, height: height ?? 720 })
        verify(app)
        const navigator = findChild(app.contentItem, "navigator")
        tryVerify(() => navigator.currentItem !== null && !navigator.busy)
        return navigator
    }

    function openLesson(route, width, height) {
        const navigator = openApp(width, height)
        navigator.pushNamed(route)
        tryVerify(() => !navigator.busy)
        return navigator.currentItem
    }

    // Turns the lesson to a page and gives back that page once the view has come to rest.
    function showPage(lesson, index) {
        lesson._goToPage(index)
        tryCompare(lesson.lessonState, "currentPage", index)
        const view = findChild(lesson, "pageView")
        tryVerify(() => view.currentItem.item !== null)
        const page = view.currentItem.item
        tryVerify(() => page.mapToItem(lesson, 0, 0).x === 0)
        waitForRendering(page)
        return page
    }

    // Every item under `item` (visual tree, depth first) that passes `test`.
    function collect(item, test) {
        let found = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (test(child))
                found.push(child)
            found = found.concat(collect(child, test))
        }
        return found
    }

    function isText(item) {
        return item instanceof Text
    }

    function visibleTexts(item) {
        return collect(item, child => isText(child) && child.visible && child.text !== "")
            .map(text => text.text)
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

    function test_openedFromTheLearningMenu_data() {
        return [
            { tag: "binary to text", entry: "binaryToText", screen: "LessonBinaryToTextPage",
              route: "learningbinarytotext" },
            { tag: "text to binary", entry: "textToBinary", screen: "LessonTextToBinaryPage",
              route: "learningtexttobinary" },
        ]
    }

    function test_openedFromTheLearningMenu(data) {
        const navigator = openApp()
        navigator.pushNamed("learning")
        tryVerify(() => !navigator.busy)
        mouseClick(findChild(navigator.currentItem, data.entry))
        tryVerify(() => navigator.currentItem.objectName === data.screen && !navigator.busy)
        compare(navigator.currentItem.routeName, data.route)
        compare(navigator.depth, 3)
    }

    function test_positionNotes() {
        const page = showPage(openLesson("learningbinarytotext"), 2)
        compare(named(page, "positionNote").map(note => note.text),
                ["  (1st letter)", "  (6th letter)", "  (26th letter)"])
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
        const page = showPage(openLesson("learningbinarytotext"), data.page)
        const diagrams = collect(page, child => child instanceof SplitDiagram)
        compare(diagrams.length, 1)
        compare(codeGroups(diagrams[0]), data.groups)
        const prefixCaption = named(diagrams[0], "prefixCaption")[0]
        const positionCaption = named(diagrams[0], "positionCaption")[0]
        compare(prefixCaption.width, 114)
        compare(positionCaption.width, 190)
        compare(visibleTexts(prefixCaption).concat(visibleTexts(positionCaption)), data.captions)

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
        const page = showPage(openLesson("learningtexttobinary"), 2)
        const rows = collect(page, child => child instanceof SubtractionRow)
        compare(rows.length, 5)
        compare(rows.map(row => collect(row, c => c instanceof DigitTile)[0].text),
                ["0", "1", "0", "1", "0"])
        compare(rows.map(row => row.remainder), [10, 10, 2, 2, 0])
        compare(rows.map(row => row.placeValue), [16, 8, 4, 2, 1])
        compare(rows.map(row => row.valueWidth), [30, 30, 30, 30, 30])
        compare(rows.map(row => visibleTexts(row)[2]),
                ["10 < 16  →  skip", "10 ≥ 8 ✓  →  10 - 8 = 2", "2 < 4  →  skip",
                 "2 ≥ 2 ✓  →  2 - 2 = 0", "0 < 1  →  skip"])
        verify(visibleTexts(page).includes("Position 10 = 01010"))
    }

    function test_codeRows() {
        const lesson = openLesson("learningtexttobinary")
        const example = collect(showPage(lesson, 3), child => child instanceof CodeRow)
        compare(example.length, 1)
        compare(codeGroups(example[0]), ["010", "01101"])

        const exercise = showPage(lesson, 4)
        mouseClick(named(exercise, "showAnswerButton")[0])
        const answer = collect(exercise, child => child instanceof CodeRow)
        compare(answer.length, 1)
        tryCompare(answer[0], "visible", true)
        compare(codeGroups(answer[0]), ["011", "10010"])
    }

    function test_answerHiddenUntilShown_data() {
        return [
            { tag: "binary to text", route: "learningbinarytotext",
              answer: ["Lowercase", "8", "01101000 = h"] },
            { tag: "text to binary", route: "learningtexttobinary",
              answer: ["lowercase", "r is 18th", "r = 01110010"] },
        ]
    }

    function test_answerHiddenUntilShown(data) {
        const page = showPage(openLesson(data.route), 4)
        const before = visibleTexts(page)
        for (const text of data.answer)
            verify(!before.includes(text), text)

        mouseClick(named(page, "showAnswerButton")[0])
        tryVerify(() => data.answer.every(text => visibleTexts(page).includes(text)))
    }

    function test_completionRecordedUnderLessonKey_data() {
        return [
            { tag: "binary to text", route: "learningbinarytotext", key: "binary_to_text" },
            { tag: "text to binary", route: "learningtexttobinary", key: "text_to_binary" },
        ]
    }

    function test_completionRecordedUnderLessonKey(data) {
        const lesson = openLesson(data.route)
        const spy = createTemporaryObject(signalSpyComponent, testCase,
                                          { target: lesson.lessonState,
                                            signalName: "sectionCompleted" })
        showPage(lesson, 4)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], data.key)
    }

    Component {
        id: signalSpyComponent

        SignalSpy {}
    }

    // On the narrowest window every page keeps its content inside the card.
    function test_narrowPagesStayInsideTheCard_data() {
        const rows = []
        for (const route of ["learningbinarytotext", "learningtexttobinary"]) {
            for (let page = 0; page < 5; ++page)
                rows.push({ tag: route + " page " + (page + 1), route: route, page: page })
        }
        return rows
    }

    function test_narrowPagesStayInsideTheCard(data) {
        const page = showPage(openLesson(data.route, 400, 900), data.page)
        const show = named(page, "showAnswerButton")
        if (show.length > 0)
            mouseClick(show[0])
        const scroller = named(page, "pageScroller")[0]
        tryVerify(() => collect(page, c => c.objectName === "answerBlock" && c.opacity === 1)
                  .length === show.length)
        for (const text of collect(page, c => isText(c) && c.visible && c.text !== "")) {
            const left = text.mapToItem(scroller, 0, 0).x
            const right = text.mapToItem(scroller, text.width, 0).x
            verify(left >= 0 && right <= scroller.width,
                   "\"" + text.text + "\" spans " + left + " to " + right)
        }
    }
}
