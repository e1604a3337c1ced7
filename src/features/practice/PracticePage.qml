import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tavorin.Ui
import Tavorin.Ui.Access
import Tavorin.Practice

// The practice menu: one entry per drill, in alphabetical order of their labels, each with the
// learner's record once the drill has been answered; at the bottom, the way to start afresh.
MenuPage {
    id: root

    objectName: "PracticePage"
    title: "Practice"
    // Back from a drill, the record has grown.
    StackView.onActivating: menuState.refresh()

    PracticeMenuState {
        id: menuState
    }

    MenuEntry {
        objectName: "binaryToDecimal"
        text: "Binary to Decimal"
        route: "practicebinarytodecimal"
        subtitle: menuState.binaryToDecimal
    }

    MenuEntry {
        objectName: "binaryToText"
        text: "Binary to Text"
        route: "practicebinarytotext"
        subtitle: menuState.binaryToText
    }

    MenuEntry {
        objectName: "decimalToBinary"
        text: "Decimal to Binary"
        route: "practicedecimaltobinary"
        subtitle: menuState.decimalToBinary
    }

    MenuEntry {
        objectName: "textToBinary"
        text: "Text to Binary"
        route: "practicetexttobinary"
        subtitle: menuState.textToBinary
    }

    Button {
        id: resetButton

        objectName: "resetRecordButton"
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        text: "Reset practice record"
        flat: true
        enabled: menuState.hasRecord
        focusPolicy: Qt.StrongFocus
        Accessible.name: resetButton.text
        Accessible.onPressAction: ButtonPress.press(resetButton)
        onClicked: resetDialog.open()

        // On its own dark plate, readable on any part of the backdrop, enabled or not.
        contentItem: QuietText {
            text: resetButton.text
            color: resetButton.enabled ? "white" : Colors.grey400
            font.pixelSize: 16
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter

            BackdropPlate {
                target: parent
            }
        }
    }

    CardDialog {
        id: resetDialog

        objectName: "resetDialog"
        title: "Reset practice record?"
        iconName: "restart_alt"
        iconColor: Colors.blue700

        contentItem: ReadingText {
            objectName: "resetMessage"
            text: "This clears the answers, streaks and missed questions of all four drills. "
                  + "Finished lessons stay finished."
            color: Qt.rgba(0, 0, 0, 0.7)
            font.pixelSize: 16
            wrapMode: Text.WordWrap
        }

        footer: RowLayout {
            spacing: 8

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: cancelButton

                objectName: "cancelResetButton"
                Layout.bottomMargin: 8
                text: "Cancel"
                flat: true
                focus: true
                focusPolicy: Qt.StrongFocus
                font.capitalization: Font.MixedCase
                Material.foreground: Colors.blue700
                Accessible.name: cancelButton.text
                Accessible.onPressAction: ButtonPress.press(cancelButton)
                onClicked: resetDialog.close()
            }

            ElevatedButton {
                objectName: "confirmResetButton"
                Layout.rightMargin: 16
                Layout.bottomMargin: 8
                text: "Reset"
                fill: Colors.red700
                labelColor: "white"
                labelSize: 14
                radius: 8
                elevation: 2
                onClicked: {
                    resetDialog.close()
                    menuState.reset()
                }
            }
        }
    }
}
