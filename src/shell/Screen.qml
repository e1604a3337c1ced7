import QtQuick
import QtQuick.Controls
import Tavorin

// The root of every screen: knows the route it was pushed as and the navigator it lives in.
Item {
    id: root

    property string routeName
    readonly property Navigator navigator: root.StackView.view as Navigator
}
