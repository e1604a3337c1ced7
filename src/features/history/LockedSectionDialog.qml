import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tavorin.Ui
import Tavorin.Ui.Access

// Tells the learner how many more lessons open a locked section, and offers the way there.
CardDialog {
    id: root

    property string message

    signal goToLearning

    // Shown by the header; a screen reader names the dialog by it.
    title: "Section Locked"
    iconName: "lock"
    iconColor: Colors.orange700

    contentItem: ReadingText {
        objectName: "lockedMessage"
        text: root.message
        color: Qt.rgba(0, 0, 0, 0.7)
        font.pixelSize: 16
        wrapMode: Text.WordWrap
    }

    footer: RowLayout {
        spacing: 8

        Item {
            Layout.fillWidth: true
        }

        Button {
            id: gotItButton

            objectName: "gotItButton"
            Layout.bottomMargin: 8
            text: "Got it"
            flat: true
            focusPolicy: Qt.StrongFocus
            font.capitalization: Font.MixedCase
            Material.foreground: Colors.blue700
            Accessible.name: gotItButton.text
            Accessible.onPressAction: ButtonPress.press(gotItButton)
            onClicked: root.close()
        }

        ElevatedButton {
            objectName: "goToLearningButton"
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            text: "Go to Learning"
            fill: Colors.blue700
            labelColor: "white"
            labelSize: 14
            radius: 8
            elevation: 2
            onClicked: root.goToLearning()
        }
    }
}
