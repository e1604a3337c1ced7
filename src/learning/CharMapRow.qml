import QtQuick
import Tavorin

// A letter and the number ASCII gives it: green letter tile, arrow, orange code tile.
Row {
    id: root

    required property string letter
    required property int code

    spacing: 12

    LetterTile {
        width: 44
        height: 44
        text: root.letter
        fill: Colors.green100
        edge: Colors.green400
        ink: Colors.green800
        textSize: 20
    }

    MaterialIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: "arrow_forward"
        size: 20
        color: Colors.grey400
    }

    LetterTile {
        width: 44
        height: 44
        text: String(root.code)
        fill: Colors.orange100
        edge: Colors.orange400
        ink: Colors.orange800
        textSize: 18
    }
}
