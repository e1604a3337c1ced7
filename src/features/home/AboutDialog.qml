// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Layouts
import Tavorin.Ui

// What Tavorin is, the version of this build, who made it and under which licences it and its
// fonts come. The licence's full text opens over it.
CardDialog {
    id: root

    title: qsTr("About Tavorin")
    iconName: "info_outline"
    iconColor: Colors.action
    actionText: qsTr("Close")
    actionName: "closeAboutButton"
    actionFocused: true
    onActionClicked: root.close()

    ColumnLayout {
        // Under the overlay, outside the navigator's turn for a right-to-left language. Each
        // text's alignment is set, so that "Tavorin" and the font names turn with the rest.
        LayoutMirroring.enabled: Language.rightToLeft
        LayoutMirroring.childrenInherit: true
        anchors.fill: parent
        spacing: 4

        ReadingText {
            objectName: "aboutName"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: "Tavorin"
            color: Colors.heading
            font.pixelSize: Type.title
            font.bold: true
        }

        // The application's version, which the app sets from the build's.
        ReadingText {
            objectName: "aboutVersion"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: qsTr("Version %1").arg(Qt.application.version)
            // A sentence of its own: a screen reader passes over a label of two words.
            //: The version line as a screen reader says it: %1 is the version, as "1.2.0".
            Accessible.name: qsTr("This is version %1.").arg(Qt.application.version)
            color: Colors.textMuted
            font.pixelSize: Type.body
        }

        ReadingText {
            objectName: "aboutSummary"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            Layout.topMargin: 12
            text: qsTr("Learn how numbers and letters are written in binary.")
            color: Colors.ink
            font.pixelSize: Type.reading
            wrapMode: Text.WordWrap
        }

        ReadingText {
            objectName: "aboutCopyright"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: qsTr("Copyright 2026 The Tavorin developers")
            color: Colors.textMuted
            font.pixelSize: Type.body
            wrapMode: Text.WordWrap
        }

        ReadingText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            Layout.topMargin: 16
            text: qsTr("Licence")
            color: Colors.action
            font.pixelSize: Type.body
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
        }

        ReadingText {
            objectName: "aboutLicence"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: qsTr("GNU General Public License, version 3 or later")
            color: Colors.ink
            font.pixelSize: Type.body
            wrapMode: Text.WordWrap
        }

        // Its label lines up with the texts above; its ground reaches into the margin.
        FlatButton {
            objectName: "licenceButton"
            Layout.leftMargin: -12
            text: qsTr("Read the licence")
            iconName: "description"
            labelSize: Type.body
            onClicked: licenceDialog.open()
        }

        ReadingText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            Layout.topMargin: 12
            text: qsTr("Fonts")
            color: Colors.action
            font.pixelSize: Type.body
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
        }

        Repeater {
            //: The fonts Tavorin uses, each with its licence. The font names stay as they are.
            model: [qsTr("Material Icons — Apache License 2.0"),
                    qsTr("Roboto — Apache License 2.0"),
                    qsTr("DejaVu Sans Mono — Bitstream Vera and DejaVu licence")]

            ReadingText {
                id: credit

                required property string modelData

                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: credit.modelData
                color: Colors.textMuted
                font.pixelSize: Type.body
                wrapMode: Text.WordWrap
            }
        }
    }

    LicenceDialog {
        id: licenceDialog

        objectName: "licenceDialog"
    }
}
