import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The one window of Tavorin: a navigator that starts on the home screen.
ApplicationWindow {
    id: root

    title: "Tavorin"
    width: 1280
    height: 720
    minimumWidth: 400
    minimumHeight: 680
    visible: true
    Material.theme: Material.Light

    Navigator {
        id: navigator

        objectName: "navigator"
        anchors.fill: parent
        initialRoute: "home"
    }
}
