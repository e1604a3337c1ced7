import QtQuick
import Tavorin.Ui

// Tells the learner, while the newest save has failed, that their progress could not be saved,
// why, and that Tavorin will try again. It is no dialog and takes no input: whatever lies under
// it stays usable. Its own opaque panel keeps the text readable on any screen.
Rectangle {
    id: root

    objectName: "saveNotice"
    visible: SaveStatus.failed
    implicitWidth: content.implicitWidth + 24
    implicitHeight: content.implicitHeight + 16
    radius: 8
    color: Colors.red50
    border.color: "#E57373" // red 300

    Row {
        id: content

        x: 12
        y: 8
        width: root.width - 24
        spacing: 8

        MaterialIcon {
            id: icon

            name: "error_outline"
            size: 20
            color: Colors.red700
        }

        ReadingText {
            objectName: "saveNoticeText"
            width: content.width - icon.width - content.spacing
            text: SaveStatus.message
            wrapMode: Text.Wrap
            // Red 900 on red 50: a contrast of 5.7 to 1.
            color: "#B71C1C"
            font.pixelSize: 14
            lineHeight: 1.2
        }
    }
}
