// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Layouts
import Tavorin.Ui

// The two case prefixes side by side in a purple panel.
LetterPanel {
    id: root

    width: parent ? parent.width : implicitWidth
    fill: Colors.prefixTint
    edge: Colors.prefixEdge

    RowLayout {
        width: parent.width
        spacing: 16

        PrefixBadge {
            prefix: "010"
            caseName: qsTr("Uppercase")
            uppercase: true
        }

        PrefixBadge {
            prefix: "011"
            caseName: qsTr("Lowercase")
            uppercase: false
        }
    }
}
