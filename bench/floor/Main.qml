// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Floor

ApplicationWindow {
    width: 1280
    height: 720
    visible: true
    title: "Floor"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#C8E6C9" }
            GradientStop { position: 1; color: "#06840E" }
        }
    }
    Pattern {
        anchors.fill: parent
    }
    StackView {
        anchors.fill: parent
        initialItem: Column {
            spacing: 20
            anchors.centerIn: parent
            Label {
                text: "Tavorin"
                font.pixelSize: 44
                font.bold: true
                color: "white"
            }
            Button {
                text: "Learning"
                Material.background: "white"
                Material.foreground: Material.color(Material.Blue, Material.Shade800)
                font.pixelSize: 36
                font.bold: true
                Material.elevation: 8
            }
            Label {
                text: "\ue8fd help_outline"
                font.family: "Material Icons"
                font.pixelSize: 28
            }
        }
    }
}
