pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tavorin

// The screen every lesson is made of: five pages to swipe or step through on the green
// gradient, a back arrow, and a row with Back, one dot per page and Next. On the last page
// Next becomes "Practice", which swaps the lesson for its drill; reaching that page records the
// lesson as completed, once per visit.
//
// A lesson is a LessonFrame that sets
//   lessonKey      the key its completion is recorded under ("binary_to_decimal"),
//   exerciseRoute  the route "Practice" opens in place of the lesson ("practicebinarytodecimal"),
//   pages          exactly five Components, each building a LessonPage (the last a TryItPage);
// pages are built when they come near the screen, and each is handed the visit's LessonState
// as its `lessonState` (a TryItPage needs it for "Show Answer").
Screen {
    id: root

    property string lessonKey
    property string exerciseRoute
    property list<Component> pages
    readonly property LessonState lessonState: state

    // The page to build for a page index; an index outside the five gives the first page.
    function _buildPage(index: int): Component {
        return root.pages[state.pageFor(index)]
    }

    // Turns the page view to a page; the view then reports the change like a swipe does.
    function _goToPage(index: int) {
        pageView.currentIndex = index
    }

    function _next() {
        if (state.onLastPage)
            root.navigator.replaceNamed(root.exerciseRoute)
        else
            root._goToPage(state.currentPage + 1)
    }

    // The arrow keys turn the pages too.
    Keys.onLeftPressed: {
        if (!state.onFirstPage)
            root._goToPage(state.currentPage - 1)
    }
    Keys.onRightPressed: {
        if (!state.onLastPage)
            root._goToPage(state.currentPage + 1)
    }

    LessonState {
        id: state

        lessonKey: root.lessonKey
    }

    Backdrop {
        anchors.fill: parent
        showPattern: false
    }

    SwipeView {
        id: pageView

        objectName: "pageView"
        anchors.fill: parent
        onCurrentIndexChanged: state.pageChanged(pageView.currentIndex)

        // The style's list, turning over 300 ms when moved by the buttons.
        contentItem: ListView {
            model: pageView.contentModel
            interactive: pageView.interactive
            currentIndex: pageView.currentIndex
            focus: pageView.focus
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            boundsBehavior: Flickable.StopAtBounds
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: 0
            preferredHighlightEnd: 0
            highlightMoveDuration: 300
            highlightMoveVelocity: -1
            highlightResizeVelocity: -1 // the highlight is never shown: size it without frames
            maximumFlickVelocity: 4 * width
        }

        Repeater {
            model: state.totalPages

            Loader {
                required property int index

                active: SwipeView.isCurrentItem || SwipeView.isNextItem || SwipeView.isPreviousItem
                sourceComponent: root._buildPage(index)
                onLoaded: (item as LessonPage).lessonState = state
            }
        }
    }

    BackArrow {
        objectName: "backArrow"
        screen: root
        delayed: true
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 16
        spacing: 0

        NavigationButton {
            objectName: "backButton"
            text: "Back"
            iconName: "arrow_back_ios"
            // Invisible and inert on the first page, yet keeping its place in the row.
            opacity: state.onFirstPage ? 0 : 1
            enabled: !state.onFirstPage
            onClicked: root._goToPage(state.currentPage - 1)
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
            text: state.onLastPage ? "Practice" : "Next"
            iconName: state.onLastPage ? "play_arrow" : "arrow_forward_ios"
            onClicked: root._next()
        }
    }

    component NavigationButton: Button {
        id: button

        property string iconName

        flat: true
        focusPolicy: Qt.StrongFocus
        Accessible.name: button.text
        Material.foreground: "white"

        // A white outline marks keyboard focus on the green band.
        background: Rectangle {
            implicitHeight: 40
            radius: 8
            color: button.down ? Qt.rgba(1, 1, 1, 0.2)
                               : button.hovered ? Qt.rgba(1, 1, 1, 0.1) : "transparent"
            border.width: button.visualFocus ? 2 : 0
            border.color: "white"
        }

        contentItem: Row {
            spacing: 8

            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: button.iconName
                size: 16
                color: "white"
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                color: "white"
                font.pixelSize: 16
                font.weight: Font.Medium
                font.capitalization: Font.MixedCase
            }
        }
    }
}
