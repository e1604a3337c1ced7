// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import Tavorin.Ui.Render

// A pop-up menu drawn by Tavorin itself: a white card with a soft shadow, the same under the
// software renderer as on a GPU. (Material's menu draws its card through a shader effect that the
// software renderer leaves out, so its entries would float over the dimmed screen.) Its entries
// are ChoiceMenuItems.
Menu {
    id: root

    modal: true
    topPadding: Sizes.unit
    bottomPadding: Sizes.unit

    background: Item {
        implicitWidth: 200
        implicitHeight: 48

        SoftShadow {
            anchors.fill: parent
            radius: Sizes.cornerMedium
            blur: 16
            offsetY: 6
            color: Qt.rgba(0, 0, 0, 0.3)
        }

        Rectangle {
            objectName: "menuSurface"
            anchors.fill: parent
            radius: Sizes.cornerMedium
            color: Colors.surface
        }
    }
}
