// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tavorin.Ui
import Tavorin.Ui.Access
import Tavorin.Practice

// The practice menu: one entry per drill, in alphabetical order of their labels, each with the
// learner's record once the drill has been answered; at the bottom, the way to start afresh.
MenuPage {
    id: root

    objectName: "PracticePage"
    //: The title of the screen that lists the drills.
    title: qsTr("Practice")
    // Back from a drill, the record has grown.
    StackView.onActivating: menuState.refresh()

    PracticeMenuState {
        id: menuState
    }

    MenuEntry {
        objectName: "binaryToDecimal"
        text: qsTr("Binary to Decimal")
        route: "practice_binary_to_decimal"
        subtitle: menuState.binaryToDecimal
    }

    MenuEntry {
        objectName: "binaryToText"
        text: qsTr("Binary to Text")
        route: "practice_binary_to_text"
        subtitle: menuState.binaryToText
    }

    MenuEntry {
        objectName: "decimalToBinary"
        text: qsTr("Decimal to Binary")
        route: "practice_decimal_to_binary"
        subtitle: menuState.decimalToBinary
    }

    MenuEntry {
        objectName: "textToBinary"
        text: qsTr("Text to Binary")
        route: "practice_text_to_binary"
        subtitle: menuState.textToBinary
    }

    footer: Button {
        id: resetButton

        objectName: "resetRecordButton"
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        text: qsTr("Reset practice record")
        flat: true
        enabled: menuState.hasRecord
        focusPolicy: Qt.StrongFocus
        Accessible.name: resetButton.text
        onClicked: resetDialog.open()

        // A screen reader's "Press", listed once (see ElevatedButton).
        function accessiblePressAction() {
            ButtonPress.press(resetButton)
        }

        // On its own dark plate, readable on any part of the backdrop, enabled or not.
        contentItem: QuietText {
            text: resetButton.text
            color: resetButton.enabled ? Colors.surface : Colors.disabled
            font.pixelSize: Type.reading
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter

            BackdropPlate {
                target: parent
            }
        }

        background: Item {
            implicitHeight: 40

            StateLayer {
                control: resetButton
                radius: Sizes.cornerMedium
                tint: Colors.onColor
            }

            FocusRing {
                shown: resetButton.activeFocus
                radius: Sizes.cornerMedium
            }
        }
    }

    CardDialog {
        id: resetDialog

        objectName: "resetDialog"
        title: qsTr("Reset practice record?")
        iconName: "restart_alt"
        iconColor: Colors.action
        dismissText: qsTr("Cancel")
        dismissName: "cancelResetButton"
        actionText: qsTr("Reset")
        actionName: "confirmResetButton"
        actionColor: Colors.error
        // Whether the learner confirmed: the Reset button is out of use then, so once the dialog
        // has gone the focus goes to the first entry, which says its new line.
        property bool _confirmed

        onDismissClicked: resetDialog.close()
        onActionClicked: {
            resetDialog._confirmed = true
            resetDialog.close()
            menuState.reset()
        }
        onClosed: {
            if (resetDialog._confirmed && root.firstFocus !== null)
                root.firstFocus.forceActiveFocus()
            resetDialog._confirmed = false
        }

        contentItem: ReadingText {
            objectName: "resetMessage"
            text: qsTr("This clears the answers, streaks and missed questions of all four drills. "
                     + "Finished lessons stay finished.")
            color: Colors.textMuted
            font.pixelSize: Type.reading
            wrapMode: Text.WordWrap
        }
    }
}
