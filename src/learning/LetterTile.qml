import QtQuick
import Tavorin

// A tile of the letter lessons: light fill, 1.5-wide border and bold text in one colour's
// shades 100, 400 and 800.
Rectangle {
    id: root

    required property string text
    required property color fill
    required property color edge
    required property color ink
    property real textSize: 20

    radius: 8
    color: root.fill
    border.width: 1.5
    border.color: root.edge

    Text {
        anchors.centerIn: parent
        text: root.text
        color: root.ink
        font.pixelSize: root.textSize
        font.bold: true
    }
}
