import QtQuick

// A text a screen reader does not read by itself: a label whose words the control or row around
// it says in its accessible name (a button's caption, a chart row's cells, a dialog's title), or
// a decorative glyph. Qt Quick leaves a Text out of the accessibility tree unless it says
// otherwise, so this is a Text that declares it is meant to be out.
Text {}
