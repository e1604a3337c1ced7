import QtQuick

// The layout of the learning and practice menus: a heading over a column of large entries on
// the patterned backdrop, with a back arrow that returns at once.
ScreenPage {
    id: root

    property string title
    default property alias entries: column.data

    Backdrop {
        anchors.fill: parent
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            x: 20
            y: 20
            width: parent.width - 40
            spacing: 20

            ReadingText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.title
                color: Colors.blue800
                font.pixelSize: 48
                font.bold: true
                Accessible.role: Accessible.Heading
            }

            // Together with the column's spacing, 75 between the heading and the first entry.
            Item {
                width: 1
                height: 75 - column.spacing * 2
            }
        }
    }

    BackArrow {
        screen: root
    }

    Component.onCompleted: {
        // A list property is not iterable with for...of in this Qt version.
        for (let i = 0; i < column.children.length; ++i) {
            const entry = column.children[i] as MenuEntry
            if (entry)
                entry.navigate.connect(route => root.navigator.pushNamed(route))
        }
    }
}
