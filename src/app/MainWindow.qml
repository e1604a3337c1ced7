// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tavorin.Ui
import Tavorin.Ui.Access

// The one window of Tavorin: a navigator that starts on the home screen. Closing it waits for a
// save under way to land (three seconds at most while another program holds the file), and
// while the newest save has failed asks first. The desktop's keys work on every screen: Ctrl+Q quits as
// closing does, F11 toggles full screen, Alt+Left, Escape and the mouse's back button go back as
// the back arrow does. While a dialog is open they do nothing: Qt Quick keeps the window's shortcuts from
// a modal popup, and its overlay keeps the mouse from what lies under it.
ApplicationWindow {
    id: root

    property bool _quitAnyway: false
    // Closing waits for the save under way.
    property bool _closeOnceSaved: false
    // What F11 returns to: maximised or normal.
    property int _visibilityBeforeFullScreen: Window.Windowed

    function _toggleFullScreen() {
        if (root.visibility === Window.FullScreen) {
            root.visibility = root._visibilityBeforeFullScreen
        } else {
            root._visibilityBeforeFullScreen =
                root.visibility === Window.Maximized ? Window.Maximized : Window.Windowed
            root.visibility = Window.FullScreen
        }
    }

    title: navigator.windowTitle
    width: 1280
    height: 720
    minimumWidth: 400
    minimumHeight: 680
    visible: true
    // The backdrop's lower green, so that the edge a fast resize uncovers is not white.
    color: Colors.backdropBottom
    Material.theme: Material.Light
    // What Material still draws itself (a text field's line and cursor) in the app's blue, not
    // its stock pink.
    Material.accent: Colors.action
    onClosing: close => {
        if (root._quitAnyway)
            return;
        if (SaveStatus.saving) {
            close.accepted = false;
            root._closeOnceSaved = true;
            SaveStatus.finishForClosing();
        } else if (SaveStatus.failed) {
            close.accepted = false;
            unsavedDialog.open();
        }
    }

    Connections {
        function onChanged() {
            if (root._closeOnceSaved && !SaveStatus.saving) {
                root._closeOnceSaved = false;
                root.close();
            }
            root._tellNotice();
        }

        target: SaveStatus
    }

    // What the save notice says, in which form: "" while it is hidden, else "waiting" or
    // "problem". Each screen shows the notice; this window tells a screen reader of it once, as it
    // appears and as it turns into the waiting form, not again while it stays.
    property string _noticeForm: ""

    function _tellNotice() {
        const form = SaveStatus.waiting ? "waiting"
                   : SaveStatus.failed || SaveStatus.unread ? "problem" : "";
        if (form === root._noticeForm)
            return;
        root._noticeForm = form;
        if (form !== "")
            noticeAnnouncer.announce(SaveStatus.message);
    }

    Announcer {
        id: noticeAnnouncer

        objectName: "saveNoticeAnnouncer"
    }

    Component.onCompleted: root._tellNotice()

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

    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: root.close()
    }

    Shortcut {
        sequence: "F11"
        onActivated: root._toggleFullScreen()
    }

    // Escape too: an open dialog takes it first and closes.
    Shortcut {
        sequences: ["Alt+Left", "Escape"]
        onActivated: navigator.goBack()
    }

    // Over the screens, so that the back button goes back wherever it is pressed, over a text
    // field too: the handler only watches the press, which goes on to what lies beneath. The
    // overlay of an open dialog lies over it and keeps the press. A touch has no buttons: it is
    // left alone.
    Item {
        anchors.fill: parent

        TapHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            acceptedButtons: Qt.BackButton
            onTapped: navigator.goBack()
        }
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
