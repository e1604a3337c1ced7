// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavorin.Ui
import Tavorin.Ui.Access
import Tavorin.Practice

// What every drill shares: the plain gradient, the content column with "Check" at its foot, the
// back arrow that lets go of the keyboard before it leaves, and the feedback panel at the bottom
// edge while a verdict is shown. A drill fills the column above "Check". The column keeps to the
// space the panel leaves: it gives up its free space first, and scrolls when even that is not
// enough, showing the learner's answer as the panel comes up.
ScreenPage {
    id: root

    required property DrillState drill
    default property alias content: content.data
    // What takes the keystrokes of a new question, and the keyboard focus as the screen opens:
    // the answer field, or the keypad's first key. A screen reader names it by the question.
    property Item answerFocus: root
    // The next stop of Tab after the answer field or the keypad: "Check", or Continue while the
    // feedback panel shows. None while "Check" is out of use, so that Tab goes on in the usual
    // order rather than staying put.
    readonly property Item nextStop: root.drill.showFeedback ? panel.continueButton
                                     : checkButton.enabled ? checkButton : null
    // Where the answer is entered: the answer field, or the keypad's keys. Enter there checks the
    // answer, and while the verdict shows goes on to the next question.
    property list<Item> answerStops: [root.answerFocus]
    // What must stay in sight while the panel shows: the learner's answer.
    property Item answerItem
    // The width of the content column.
    readonly property real columnWidth: column.width
    // How much shorter than its natural height the drill's content can be made.
    property real give: 0
    // Whether the next question is announced even as the focus comes back to the answer: a text
    // field emptied for the new question moves its caret, and Orca takes that caret move for the
    // focus arriving and says only the (empty) text, not the field's name.
    property bool announceNextQuestion: false

    firstFocus: root.answerFocus
    // The save notice stands beside the back arrow where the window is wide enough for it to
    // clear the arrow, under it elsewhere; the content starts under the notice.
    noticeY: (root.width - Sizes.column(root.width, Sizes.maxCard)) / 2 >= 66 ? 10 : 66

    // After Continue pressed from the keyboard, typing goes on where the answer is entered rather
    // than on a button that has gone out of reach; the answer field or first key, named by the
    // question, tells a screen reader the new question as it takes the focus.
    function _returnFocus() {
        root.answerFocus.forceActiveFocus(Qt.TabFocusReason)
    }

    // Enter where the answer is entered; elsewhere it goes on to the screen, which presses the
    // focused button.
    function _enterPressed(event: KeyEvent) {
        const focused = root.Window.activeFocusItem
        event.accepted = false
        for (let i = 0; i < root.answerStops.length; ++i)
            event.accepted = event.accepted || root.answerStops[i] === focused
        if (!event.accepted)
            return
        if (root.drill.showFeedback)
            ButtonPress.press(panel.continueButton)
        else if (checkButton.enabled)
            ButtonPress.press(checkButton)
    }

    // Tells a screen reader what the learner did not move to: a verdict, the next question while
    // the focus stays where it is, a digit keyed.
    function announce(message: string) {
        announcer.announce(message)
    }

    Backdrop {
        anchors.fill: parent
        showPattern: false
    }

    // First in the Tab order, as it is first to read: Shift+Tab from the answer reaches it, also
    // while the feedback panel shows. Drawn over the content that scrolls under it.
    BackArrow {
        objectName: "backArrow"
        z: 2
        screen: root
        delayed: true
    }

    Flickable {
        id: scroller

        objectName: "drillScroller"
        anchors.top: parent.top
        // The drills' content starts at the top, under the back arrow; the notice, while it shows,
        // stands there instead, and the content starts under it.
        anchors.topMargin: root.noticeSpace > 0 ? root.noticeY + root.noticeSpace : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: panel.visible ? panel.top : parent.bottom
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight - root.give + 10)
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: true

        // The answer in sight above the panel, as it comes up and as the window changes.
        function showAnswer() {
            if (!panel.visible || !root.answerItem)
                return
            const bottom = root.answerItem.mapToItem(column, 0, root.answerItem.height).y + 12
            scroller.contentY = Math.max(0, Math.min(scroller.contentHeight - scroller.height,
                                                     bottom - scroller.height))
        }

        onHeightChanged: scroller.showAnswer()
        onContentHeightChanged: scroller.showAnswer()

        ColumnLayout {
            id: column

            // The answer field and the keypad are in here; the key comes here first.
            Keys.onReturnPressed: event => root._enterPressed(event)
            Keys.onEnterPressed: event => root._enterPressed(event)

            x: (scroller.width - width) / 2
            width: Sizes.column(scroller.width, Sizes.maxCard)
            height: scroller.contentHeight - 10
            spacing: 0

            ColumnLayout {
                id: content

                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0
            }

            ElevatedButton {
                id: checkButton

                objectName: "checkButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                //: The button that checks the learner's answer.
                text: qsTr("Check")
                // Out of use while the feedback panel shows (the verdict stays until Continue), and
                // then out of sight, leaving its room to the drill above the panel.
                visible: !root.drill.showFeedback
                enabled: root.drill.hasAnswer && !root.drill.showFeedback
                // A press leaves the keyboard focus in the answer field.
                focusPolicy: Qt.TabFocus
                fill: enabled ? Colors.surface : Colors.disabled
                labelColor: enabled ? Colors.actionStrong : Colors.disabledText
                elevation: enabled ? 2 : 0
                // Pressed from the keyboard, it gives the focus to Continue, which says the verdict
                // as it takes it; clicked, it leaves the focus where it is and the verdict is
                // announced.
                onClicked: {
                    const fromKeyboard = checkButton.activeFocus
                    root.drill.checkAnswer()
                    if (fromKeyboard)
                        panel.continueButton.forceActiveFocus(Qt.TabFocusReason)
                    else if (root.drill.showFeedback)
                        root.announce(panel.spokenContent)
                }

                contentItem: QuietText {
                    text: checkButton.text
                    color: checkButton.labelColor
                    font.pixelSize: Type.title
                    font.weight: Font.Black
                    font.capitalization: Font.MixedCase
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    PracticeFeedbackPanel {
        id: panel

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.drill.showFeedback
        // At most 60 % of the height, less (down to half) where the drill's squeezed content
        // would not fit above it.
        maximumHeight: Math.max(root.height * 0.5,
                                Math.min(root.height * 0.6, root.height - scroller.anchors.topMargin
                                                            - (column.implicitHeight - root.give + 10)))
        isCorrect: root.drill.isCorrect === true
        correctAnswer: root.drill.correctAnswer
        explanation: root.drill.explanation
        spokenCorrectAnswer: root.drill.spokenCorrectAnswer
        spokenExplanation: root.drill.spokenExplanation
        spokenYourAnswerLine: root.drill.spokenYourAnswerLine
        spokenSlip: root.drill.spokenSlip
        yourAnswerLine: root.drill.yourAnswerLine
        yourAnswerLead: root.drill.yourAnswerLead
        yourAnswerRuns: root.drill.yourAnswerRuns
        yourAnswerTail: root.drill.yourAnswerTail
        slip: root.drill.slip
        comeback: root.drill.comeback
        // With the focus already where the answer goes (Continue clicked), the new question is
        // announced; otherwise the focus brings it.
        onContinueClicked: {
            const focusStays = root.answerFocus.activeFocus
            root.drill.nextQuestion()
            if (!focusStays)
                root._returnFocus()
            if (focusStays || root.announceNextQuestion)
                root.announce(root.drill.spokenQuestion)
        }
    }

    Announcer {
        id: announcer

        objectName: "announcer"
    }
}
