import QtQuick
import QtQuick.Controls
import QtTest
import Tavorin

// The learning screens' tests run in the real window: open it, push a route, turn pages and
// read what is shown.
TestCase {
    id: testCase

    when: windowShown

    Component {
        id: appComponent

        MyApp {}
    }

    function openApp(width: int, height: int): Navigator {
        const app = createTemporaryObject(appComponent, testCase, { width: width, height: height })
        verify(app)
        const navigator = findChild(app.contentItem, "navigator") as Navigator
        tryVerify(() => navigator.currentItem !== null && !navigator.busy)
        return navigator
    }

    function push(navigator: Navigator, route: string): Item {
        navigator.pushNamed(route)
        tryVerify(() => !navigator.busy)
        return navigator.currentItem
    }

    // A lesson opened the way the learner opens it: home, the learning menu, the lesson.
    function openLesson(route: string, width: int, height: int): LessonFrame {
        const navigator = openApp(width, height)
        push(navigator, "learning")
        const lesson = push(navigator, route) as LessonFrame
        verify(lesson)
        waitForRendering(lesson)
        return lesson
    }

    function pageView(lesson: LessonFrame): SwipeView {
        return findChild(lesson, "pageView") as SwipeView
    }

    function pageItem(lesson: LessonFrame, index: int): LessonPage {
        return (pageView(lesson).itemAt(index) as Loader).item as LessonPage
    }

    // Turns to a page and waits until it has settled.
    function goToPage(lesson: LessonFrame, index: int): LessonPage {
        lesson._goToPage(index)
        const list = pageView(lesson).contentItem as ListView
        tryVerify(() => pageItem(lesson, index) !== null && !list.moving
                  && Math.abs(list.contentX - index * list.width) < 0.5)
        return pageItem(lesson, index)
    }

    // One swipe from right to left (forward) or left to right (backward) across the page.
    function swipe(lesson: LessonFrame, forward: bool) {
        const view = pageView(lesson)
        const from = forward ? view.width * 0.8 : view.width * 0.2
        const to = forward ? view.width * 0.2 : view.width * 0.8
        const y = view.height / 2
        mousePress(view, from, y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(view, from + (to - from) * step / 10, y, 10)
        mouseRelease(view, to, y)
        const list = view.contentItem as ListView
        tryVerify(() => !list.moving)
    }

    // The texts of the visible Text items under an item, in tree order.
    function textsIn(item: Item): list<string> {
        const texts = []
        const walk = node => {
            if (!node.visible)
                return
            if (node instanceof Text)
                texts.push(node.text)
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
        return findItem(root, node => node instanceof Text && node.text === text) as Text
    }

    // Whether the screen of a route has been built yet (the drills and the letter lessons come
    // from other parts of Tavorin).
    function screenExists(route: string): bool {
        const component = Qt.createComponent(RouteTable.screenUrl(route))
        const exists = component.status === Component.Ready
        component.destroy()
        return exists
    }
}
