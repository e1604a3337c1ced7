import QtQuick
import Tavorin.Ui

// A numbered step of a worked example: the blue number and title on the left, and under them
// the step's content, centred.
Column {
    id: root

    required property string number
    required property string title
    default property Component content

    width: parent ? parent.width : implicitWidth
    spacing: 10

    Row {
        spacing: 10

        Rectangle {
            width: 28
            height: 28
            radius: 14
            color: Colors.blue700

            ReadingText {
                anchors.centerIn: parent
                text: root.number
                color: "white"
                font.pixelSize: 14
                font.bold: true
            }
        }

        ReadingText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: Colors.blue800
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }
    }

    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        sourceComponent: root.content
    }
}
