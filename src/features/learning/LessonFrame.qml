// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavorin.Ui
import Tavorin.Ui.Access
import Tavorin.Learning

// The screen every lesson is made of: five pages to swipe or step through on the green
// gradient, a back arrow, and a row with Back, one dot per page and Next. On the last page
// Next becomes "Practice", which swaps the lesson for its drill; reaching that page records the
// lesson as completed, once per visit.
//
// A lesson is a LessonFrame that sets
//   lessonKey      its topic, the key its completion is recorded under ("binary_to_decimal"),
//                  which also names the drill "Practice" opens in place of the lesson
//                  ("practice_binary_to_decimal"),
//   pages          exactly five Components, each building a LessonPage (the last a TryItPage);
// pages are built when they come near the screen, and each is handed the visit's LessonState
// as its `lessonState` (a TryItPage needs it for "Show answer").
ScreenPage {
    id: root

    property string lessonKey
    property string drillRoute: "practice_" + lessonKey
    property list<Component> pages
    readonly property LessonState lessonState: state
    // Whether the pages are on their way to a page; the page on show changes when they arrive.
    readonly property bool turning: turn.running
    // The page a drag started from, its speed when let go if it was flicked, and whether it
    // has been let go but not yet settled.
    property int _dragPage
    property real _releaseSpeed
    property bool _releasing
    // Whether the pages are moving, by a turn or under a finger: then the pages beside the one on
    // show are shown too, to slide in.
    readonly property bool _moving: turn.running || (pageView.contentItem as ListView).moving
    // Whether the page being left had the keys: the page arriving takes them.
    property bool _readingHadFocus

    // The page on show, once built. (Signatures name plain Items: a lesson outlives the page type
    // it would otherwise name, and Qt 6.4 keeps that type's meta-type in the lesson's.)
    function _currentPage(): Item {
        return (pageView.itemAt(state.currentPage) as Loader)?.item as LessonPage
    }

    // What a screen reader says of a page as it arrives: "Page 2 of 5: Place Values"; the first,
    // as the lesson opens, with the lesson's name: "Binary to Decimal, page 1 of 5: What is
    // Binary?".
    function _pageName(title: string, opening: bool): string {
        const page = state.currentPage + 1
        //: Said as a lesson opens: the lesson's name, the page's number, the number of pages
        //: and the page's title.
        return opening ? qsTr("%1, page %2 of %3: %4").arg(root.screenTitle).arg(page)
                             .arg(state.totalPages).arg(title)
                       : qsTr("Page %1 of %2: %3").arg(page).arg(state.totalPages).arg(title)
    }

    // A page has arrived: its reading element is named and filled for a screen reader. It takes
    // the keys if the page before had them; otherwise the learner stays where they were (on Next)
    // and hears the page's name.
    function _pageArrived(item: Item) {
        const page = item as LessonPage
        if (page === null)
            return
        const opening = root.firstFocus === null
        // Through the page's function: Qt 6.4's qmlcachegen crashes compiling an assignment to a
        // property of the page cast from an Item.
        page.nameReading(root._pageName(page.title(), opening))
        root.firstFocus = page.readingItem
        if (opening)
            return
        if (root._readingHadFocus)
            page.readingItem.forceActiveFocus(Qt.OtherFocusReason)
        else if (root.Window.activeFocusItem !== null)
            announcer.announce(page.readingName)
        root._readingHadFocus = false
    }

    // The page to build for a page index; an index outside the five gives the first page.
    function _buildPage(index: int): Component {
        return root.pages[state.pageFor(index)]
    }

    // Turns the page view to a page over 300 ms, as the state asks. The page on show (and with
    // it the dots, the buttons and completion) changes only once the view has arrived.
    function _goToPage(index: int) {
        if (turn.running && turn.page === index)
            return
        turn.stop()
        // Back goes out of use on the first page: the page takes the keys from it there, and
        // is heard once, as the focus arrives.
        root._readingHadFocus = root._readingHadFocus || pageView.activeFocus
                || (index === 0 && previousButton.activeFocus)
        turn.page = index
        turn.to = root._pageX(index)
        turn.start()
    }

    // Where the view stands (its contentX) with a page on show: the pages run leftwards from the
    // first in a right-to-left language, as the view lays them out.
    function _pageX(index: real): real {
        const width = pageView.contentItem.width
        return pageView.LayoutMirroring.enabled ? -(index + 1) * width : index * width
    }

    // The page, fractional while moving, that a contentX shows.
    function _pageAt(contentX: real): real {
        const width = pageView.contentItem.width
        if (width <= 0)
            return 0
        return pageView.LayoutMirroring.enabled ? -contentX / width - 1 : contentX / width
    }

    // The arrow keys turn the pages too; the state knows which way they run.
    Keys.onLeftPressed: state.arrowPressed(Qt.Key_Left)
    Keys.onRightPressed: state.arrowPressed(Qt.Key_Right)

    // The lesson's name is said with its first page (see _pageName()): a pane around the page
    // would have the page's texts read twice.
    Accessible.role: Accessible.Section

    LessonState {
        id: state

        lessonKey: root.lessonKey
        rightToLeft: root.LayoutMirroring.enabled
        onTurnRequested: page => root._goToPage(page)
        onPracticeRequested: root.navigator.replaceNamed(root.drillRoute)
    }

    Backdrop {
        anchors.fill: parent
        showPattern: false
    }

    SwipeView {
        id: pageView

        objectName: "pageView"
        focusPolicy: Qt.NoFocus
        activeFocusOnTab: false
        width: root.width
        height: root.height
        onCurrentIndexChanged: {
            state.pageChanged(pageView.currentIndex)
            root._pageArrived(root._currentPage())
        }

        // The pages follow the finger while dragged; on release `turn` carries them to the page
        // they settle on, and the view's current index follows only when they get there.
        contentItem: ListView {
            model: pageView.contentModel
            interactive: pageView.interactive
            currentIndex: pageView.currentIndex
            focus: pageView.focus
            // Not a stop of its own on the Tab round: the table or page inside it is.
            activeFocusOnTab: false
            keyNavigationEnabled: false
            orientation: ListView.Horizontal
            snapMode: ListView.NoSnap
            boundsBehavior: Flickable.StopAtBounds
            highlightRangeMode: ListView.NoHighlightRange
            highlightFollowsCurrentItem: false // nothing shows it; moving it costs frames

            onDragStarted: {
                turn.stop()
                root._readingHadFocus = pageView.activeFocus
                root._dragPage = Math.round(root._pageAt(contentX))
                root._releaseSpeed = 0
            }
            // Whether the release is a flick is known once the list has stopped moving by itself.
            onDragEnded: root._releasing = true
            // The list's own glide would carry the pages past their place; `turn` moves them.
            onFlickStarted: {
                root._releaseSpeed = horizontalVelocity
                cancelFlick()
            }
            onMovementEnded: {
                if (root._releasing) {
                    root._releasing = false
                    state.dragReleased(root._dragPage, root._pageAt(contentX), width,
                                       root._releaseSpeed)
                }
            }
            // A new width stops a turn; once the pages have taken it, the page on show is lined
            // up again.
            onWidthChanged: turn.stop()
            onContentWidthChanged: {
                positionViewAtIndex(turn.page, ListView.Beginning)
                pageView.currentIndex = turn.page
            }
        }

        Repeater {
            model: state.totalPages

            Loader {
                required property int index

                // Sized before its page is built, so the page is laid out once, at its size.
                width: pageView.width
                height: pageView.height

                // Only the page on show takes the keyboard; its neighbours wait off screen. They are
                // built between frames once the screen has been drawn; one that comes on show
                // unfinished is finished at once. They are hidden until the pages move, so that
                // a page's texts show themselves to a screen reader as the page slides in.
                enabled: SwipeView.isCurrentItem
                visible: SwipeView.isCurrentItem || root._moving
                active: SwipeView.isCurrentItem
                        || (root.firstFrameDrawn && (SwipeView.isNextItem || SwipeView.isPreviousItem))
                asynchronous: !SwipeView.isCurrentItem
                sourceComponent: root._buildPage(index)
                onLoaded: {
                    const page = item as LessonPage
                    page.lessonState = root.lessonState
                    page.topSpace = Qt.binding(() => root.noticeSpace)
                    if (SwipeView.isCurrentItem)
                        root._pageArrived(page)
                }
            }
        }
    }

    NumberAnimation {
        id: turn

        // The page the view is moving to, or last moved to.
        property int page

        target: pageView.contentItem
        property: "contentX"
        duration: 300
        easing.type: Easing.InOutQuad
        onFinished: pageView.currentIndex = turn.page
    }

    Announcer {
        id: announcer

        objectName: "announcer"
    }

    BackArrow {
        objectName: "backArrow"
        screen: root
        delayed: true
    }

    // The navigation band: the bottom 56 px, under the page card.
    RowLayout {
        x: (root.width - width) / 2
        y: root.height - 56 + (56 - height) / 2
        width: Sizes.column(root.width, Sizes.maxReading + 48)
        spacing: 0

        NavigationButton {
            id: previousButton

            objectName: "backButton"
            //: The button that turns back to the lesson's previous page.
            text: qsTr("Back")
            spokenName: qsTr("Previous page")
            iconName: root.LayoutMirroring.enabled ? "chevron_right" : "chevron_left"
            // Invisible and inert on the first page, yet keeping its place in the row.
            opacity: state.onFirstPage ? 0 : 1
            enabled: !state.onFirstPage
            onClicked: state.previous()
        }

        Item {
            Layout.fillWidth: true
        }

        DotIndicator {
            objectName: "dotIndicator"
            count: state.totalPages
            current: state.currentPage
        }

        Item {
            Layout.fillWidth: true
        }

        NavigationButton {
            objectName: "nextButton"
            //: On a lesson's last page, the button that goes on to the lesson's drill; before
            //: it, the button that turns to the next page.
            text: state.onLastPage ? qsTr("Practice") : qsTr("Next")
            spokenName: state.onLastPage ? qsTr("Practice") : qsTr("Next page")
            // The chevron after the label, pointing on, to the drill as to the next page.
            iconName: root.LayoutMirroring.enabled ? "chevron_left" : "chevron_right"
            iconAfterLabel: true
            onClicked: state.next()
        }
    }

    component NavigationButton: FlatButton {
        labelColor: Colors.onColor
        labelSize: Type.reading
        padding: 8
    }
}
