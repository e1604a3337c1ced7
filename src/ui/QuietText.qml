import QtQuick
import Tavorin.Ui

// A text a screen reader does not read by itself: a label whose words the control or row around
// it says in its accessible name (a button's caption, a chart row's cells), or a decorative
// glyph. Kept out of the tree, so nothing is read twice.
Text {
    id: root

    Accessible.ignored: true

    Component.onCompleted: FontKeeper.keep(root.font)
    onFontChanged: FontKeeper.keep(root.font)
}
