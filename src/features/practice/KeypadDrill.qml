import QtQuick
import QtQuick.Layouts
import Tavorin.Ui

// The drills answered in binary on the on-screen keypad: the question card, the digits entered
// so far, a backspace key and the two keys "0" and "1". The keys stay usable while the feedback
// panel is shown; they edit the answer but leave the verdict as it is.
DrillFrame {
    id: root

    // The keyboard's 0, 1 and Backspace work the keypad too.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_0 || event.key === Qt.Key_1)
            root.drill.appendDigit(event.key === Qt.Key_0 ? "0" : "1")
        else if (event.key === Qt.Key_Backspace)
            root.drill.removeLastDigit()
        else
            return
        event.accepted = true
    }

    // In the card's top margin: the card stays where it was without the line.
    StreakLine {
        id: streakLine

        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 80 - streakLine.implicitHeight - 12
        drill: root.drill
    }

    QuestionCard {
        objectName: "questionCard"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 12
        text: root.drill.question
    }

    Item {
        Layout.fillHeight: true
    }

    DigitBoxes {
        Layout.alignment: Qt.AlignHCenter
        drill: root.drill
    }

    ElevatedButton {
        objectName: "backspaceButton"
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: 24
        radius: 15
        elevation: 2
        leftPadding: 16
        rightPadding: 16
        topPadding: 12
        bottomPadding: 12
        focusPolicy: Qt.TabFocus
        Accessible.name: "Backspace"
        onClicked: root.drill.removeLastDigit()

        contentItem: MaterialIcon {
            name: "backspace"
            size: 24
            color: Colors.blue800
        }
    }

    RowLayout {
        id: keys

        Layout.fillWidth: true
        Layout.topMargin: 8
        // Worked out from the screen rather than from the row: a layout does not follow a height
        // that depends on the width it hands out.
        Layout.preferredHeight: Math.min(200, (root.width - 40 - keys.spacing) / 2 / 0.8)
        Layout.fillHeight: false
        spacing: 20

        BinaryButton {
            Layout.fillWidth: true
            Layout.fillHeight: true
            digit: "0"
            onEntered: digit => root.drill.appendDigit(digit)
        }

        BinaryButton {
            Layout.fillWidth: true
            Layout.fillHeight: true
            digit: "1"
            onEntered: digit => root.drill.appendDigit(digit)
        }
    }

    Item {
        Layout.fillHeight: true
    }
}
