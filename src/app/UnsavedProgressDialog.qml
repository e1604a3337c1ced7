import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tavorin.Ui
import Tavorin.Ui.Access

// Asked when the learner closes the window while the newest save of their progress has failed,
// as a desktop app asks before it drops unsaved work. Trying again is the default.
CardDialog {
    id: root

    signal tryAgain
    signal quitAnyway

    title: "Your progress is not saved yet."
    iconName: "error_outline"
    iconColor: Colors.red700
    contentItem: Item {
        implicitHeight: 0
    }

    footer: RowLayout {
        spacing: 8

        Item {
            Layout.fillWidth: true
        }

        Button {
            id: quitButton

            objectName: "quitAnywayButton"
            Layout.bottomMargin: 8
            text: "Quit anyway"
            flat: true
            focusPolicy: Qt.StrongFocus
            font.capitalization: Font.MixedCase
            Material.foreground: Colors.blue700
            Accessible.name: quitButton.text
            Accessible.onPressAction: ButtonPress.press(quitButton)
            onClicked: root.quitAnyway()
        }

        ElevatedButton {
            objectName: "tryAgainButton"
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            text: "Try again"
            focus: true
            fill: Colors.blue700
            labelColor: "white"
            labelSize: 14
            radius: 8
            elevation: 2
            onClicked: root.tryAgain()
        }
    }
}
