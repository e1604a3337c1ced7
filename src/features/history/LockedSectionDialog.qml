import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tavorin.Ui
import Tavorin.Ui.Access
import Tavorin.Ui.Render

// Tells the learner how many more lessons open a locked section, and offers the way there.
Dialog {
    id: root

    property string message

    signal goToLearning

    // Shown by the header below; a screen reader names the dialog by it.
    title: "Section Locked"
    modal: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(560, parent.width - 80)
    padding: 24
    topPadding: 20
    bottomPadding: 8

    background: Item {
        SoftShadow {
            anchors.fill: parent
            radius: 14
            blur: 24
            offsetY: 8
            color: Qt.rgba(0, 0, 0, 0.3)
        }

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: "white"
        }
    }

    header: RowLayout {
        spacing: 8

        MaterialIcon {
            Layout.leftMargin: 24
            Layout.topMargin: 24
            name: "lock"
            size: 24
            color: Colors.orange700
        }

        // The dialog says its title in its name.
        QuietText {
            objectName: "dialogTitle"
            Layout.fillWidth: true
            Layout.topMargin: 24
            text: root.title
            color: Qt.rgba(0, 0, 0, 0.87)
            font.pixelSize: 20
            font.weight: Font.Medium
        }
    }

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
