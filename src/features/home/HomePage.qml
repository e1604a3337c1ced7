import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tavorin.Ui
import Tavorin.Ui.Access
import Tavorin.Ui.Render

// The first screen and the bottom of the navigation stack: the headline over the patterned
// backdrop and the four ways into Tavorin.
ScreenPage {
    id: root

    objectName: "HomePage"

    function _navigateToLearning() { root.navigator.pushNamed("learning") }
    function _navigateToPractice() { root.navigator.pushNamed("practice") }
    function _navigateToHistory() { root.navigator.pushNamed("history") }
    function _navigateToSupport() { root.navigator.pushNamed("support") }

    Backdrop {
        anchors.fill: parent
    }

    ElevatedButton {
        objectName: "historyButton"
        // Drawn over everything else; first in the keyboard order, as it is first to read.
        z: 1
        x: 20
        y: 20
        width: Math.max(100, implicitWidth)
        height: Math.max(50, implicitHeight)
        text: "History"
        fill: Qt.rgba(1, 1, 1, 0.9)
        labelSize: 24
        elevation: 4
        onClicked: root._navigateToHistory()
    }

    // The help button's box follows the window: 4% of its height on each side, 4.5% of the
    // height from the top and 2% of the width from the right.
    AbstractButton {
        id: helpButton

        objectName: "helpButton"
        readonly property real box: root.height * 0.04

        x: root.width - root.width * 0.02 - box
        y: root.height * 0.045
        width: box
        height: box
        focusPolicy: Qt.StrongFocus
        Accessible.name: "Help"
        Accessible.role: Accessible.Button
        Accessible.onPressAction: ButtonPress.press(helpButton)
        onClicked: root._navigateToSupport()

        // A small floating action button in the toolkit's default accent colour.
        background: Item {
            SoftShadow {
                anchors.fill: parent
                radius: width / 2
                blur: 6
                offsetY: 3
                color: Qt.rgba(0, 0, 0, 0.3)
            }

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: helpButton.down ? Qt.darker(helpButton.Material.accentColor, 1.15)
                                       : helpButton.Material.accentColor
                border.width: helpButton.visualFocus ? 2 : 0
                border.color: "white"
            }
        }

        padding: 0
        contentItem: Item {
            MaterialIcon {
                anchors.centerIn: parent
                name: "help_outline"
                size: helpButton.box * 0.8
                color: "white"
            }
        }
    }

    Column {
        id: mainColumn

        x: 20
        y: 20
        width: root.width - 40

        Item {
            width: 1
            height: 150
        }

        ShadowedTitle {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tavorin"
            pixelSize: 44
        }

        ShadowedTitle {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Made Simple"
            pixelSize: 36
        }

        Item {
            width: 1
            height: 150
        }

        ElevatedButton {
            objectName: "learningButton"
            width: parent.width
            height: Math.max(100, implicitHeight)
            text: "Learning"
            labelSize: 36
            elevation: 8
            onClicked: root._navigateToLearning()
        }

        Item {
            width: 1
            height: 20
        }

        ElevatedButton {
            objectName: "practiceButton"
            width: parent.width
            height: Math.max(100, implicitHeight)
            text: "Practice"
            labelSize: 36
            elevation: 8
            onClicked: root._navigateToPractice()
        }
    }
}
