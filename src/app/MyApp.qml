// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tavorin.Ui

// The one window of Tavorin: a navigator that starts on the home screen. Closing it while the
// newest save has failed asks first.
ApplicationWindow {
    id: root

    property bool _quitAnyway: false

    title: "Tavorin"
    width: 1280
    height: 720
    minimumWidth: 400
    minimumHeight: 680
    visible: true
    Material.theme: Material.Light
    onClosing: close => {
        if (SaveStatus.failed && !root._quitAnyway) {
            close.accepted = false;
            unsavedDialog.open();
        }
    }

    // The screens' own ground behind them, so that a push never shows white between two screens.
    background: Backdrop {
        showPattern: false
    }

    Navigator {
        id: navigator

        objectName: "navigator"
        anchors.fill: parent
        initialRoute: "home"
    }

    UnsavedProgressDialog {
        id: unsavedDialog

        objectName: "unsavedDialog"
        onTryAgain: {
            unsavedDialog.close();
            SaveStatus.tryAgain();
        }
        onQuitAnyway: {
            root._quitAnyway = true;
            root.close();
        }
    }
}
