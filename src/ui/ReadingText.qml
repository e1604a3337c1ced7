// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui.Access

// A text a screen reader reads on its own, with the words it shows: every paragraph, caption,
// value and line that no control or row around it says already. Set Accessible.role to make it
// a heading.
Text {
    id: root

    Accessible.role: Accessible.StaticText
    Accessible.name: SpokenText.words(root.text, root.textFormat)
}
