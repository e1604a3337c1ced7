// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick

// A text a screen reader does not read by itself: a label whose words the control or row around
// it says in its accessible name (a button's caption inside a screen, the learner's answer cut
// into styled pieces, a dialog's title). Qt Quick leaves a Text out of the accessibility tree
// unless it says otherwise; this one says so outright, so a later Qt that lists texts by default
// still leaves it to the control around it. Inside a file whose root names itself for the screen
// reader (a row, a card, a button), a plain Text says the same and is cheaper to make.
Text {
    Accessible.ignored: true
}
