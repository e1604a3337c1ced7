import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavorin.Ui.Render

// Tavorin's dialogs: a white card with a soft shadow over the window, an icon and the title at
// its top. A screen reader names the dialog by its title.
Dialog {
    id: root

    property string iconName
    property color iconColor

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
            name: root.iconName
            size: 24
            color: root.iconColor
        }

        // The dialog says its title in its name.
        QuietText {
            objectName: "dialogTitle"
            Layout.fillWidth: true
            Layout.topMargin: 24
            Layout.rightMargin: 24
            text: root.title
            color: Qt.rgba(0, 0, 0, 0.87)
            font.pixelSize: 20
            font.weight: Font.Medium
            wrapMode: Text.WordWrap
        }
    }
}
