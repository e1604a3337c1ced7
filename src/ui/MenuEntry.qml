import QtQuick

// One large entry of a menu screen; the menu pushes its route when it is pressed.
ElevatedButton {
    id: root

    required property string route

    signal navigate(string route)

    width: parent ? parent.width : implicitWidth
    height: Math.max(100, implicitHeight)
    labelSize: 30
    elevation: 8
    onClicked: root.navigate(root.route)
}
