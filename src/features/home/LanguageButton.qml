// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls.Material
import Tavorin.Ui
import Tavorin.Ui.Access

// The language Tavorin speaks, chosen for Tavorin alone: a corner button whose menu lists
// "System language" first, then each language in its own name, the one chosen checked. The
// screens change language at once.
CornerButton {
    id: root

    //: The home screen's button that lists the languages Tavorin speaks.
    text: qsTr("Language")
    iconName: "translate"
    Accessible.role: Accessible.ButtonMenu
    onClicked: menu.open()

    Announcer {
        id: menuAnnouncer
    }

    // Moves the focus once the announcement has gone out, so that the two are said in order.
    Timer {
        id: focusChosen

        interval: 0
        onTriggered: menu.focusChosen()
    }

    ChoiceMenu {
        id: menu

        objectName: "languageMenu"
        // Under the button, its end edge lined up with the button's.
        x: root.mirrored ? 0 : root.width - width
        y: root.height + 8

        // Heard as it opens: "Language menu", then the chosen language, which takes the focus
        // once the menu's name has been said.
        onOpened: {
            //: Said by a screen reader as the language menu opens.
            menuAnnouncer.announce(qsTr("Language menu"))
            focusChosen.start()
        }

        function focusChosen() {
            for (let i = 0; i < menu.count; ++i) {
                const entry = menu.itemAt(i) as MenuItem
                if (entry && entry.checked) {
                    menu.currentIndex = i
                    entry.forceActiveFocus(Qt.PopupFocusReason)
                    return
                }
            }
        }

        Instantiator {
            // An empty code follows the system's languages.
            model: Language.choices
            delegate: ChoiceMenuItem {
                id: entry

                required property string modelData

                objectName: "language_" + (entry.modelData === "" ? "system" : entry.modelData)
                text: entry.modelData === "" ? qsTr("System language")
                                             : Language.nativeName(entry.modelData)
                checked: entry.modelData === Language.chosen
                // Each name is read in its own language's direction.
                LayoutMirroring.enabled: false

                onClicked: {
                    // A click toggles the check; the language decides it.
                    entry.checked = Qt.binding(() => entry.modelData === Language.chosen)
                    menu.close()
                    Language.choose(entry.modelData)
                }
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object as MenuItem)
            onObjectRemoved: (index, object) => menu.removeItem(object as MenuItem)
        }
    }
}
