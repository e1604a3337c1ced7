import QtQuick
import QtQuick.Controls
import Tavorin

// One tab of the chart's tab bar: the group's icon above its caption. The selected tab is a
// white box with blue content; the others are white on the translucent band.
TabButton {
    id: root

    required property string label
    required property string iconName

    readonly property color contentColor: root.checked ? Colors.blue800 : "white"

    text: root.label
    implicitHeight: 72
    padding: 4
    focusPolicy: Qt.StrongFocus
    Accessible.name: root.label

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: 2

            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: root.iconName
                size: 18
                color: root.contentColor
            }

            Text {
                objectName: "tabLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.label
                color: root.contentColor
                font.pixelSize: 13
                font.weight: root.checked ? Font.Bold : Font.Medium
            }
        }
    }

    background: Rectangle {
        objectName: "tabBox"
        radius: 12
        color: root.checked ? "white" : "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: Colors.blueAccent
    }
}
