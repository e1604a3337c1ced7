import QtQuick
import Tavorin

// A white bold headline with a soft dark shadow below and to the right.
Text {
    id: root

    property real pixelSize: 36

    color: "white"
    font.pixelSize: root.pixelSize
    font.bold: true
    Accessible.role: Accessible.Heading
    Accessible.name: root.text

    SoftShadow {
        anchors.fill: parent
        z: -1
        text: root.text
        font: root.font
        color: Qt.rgba(0, 0, 0, 0.26)
        offsetX: 2
        offsetY: 2
        blur: 4
    }
}
