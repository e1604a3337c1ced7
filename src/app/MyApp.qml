import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tavorin.Ui.Access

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

    ScreenReaderSupport {
        window: root
    }

    Navigator {
        id: navigator

        objectName: "navigator"
        anchors.fill: parent
        initialRoute: "home"
    }
}
