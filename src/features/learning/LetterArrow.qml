// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui

// The small grey arrow between the parts of a row: this becomes that.
MaterialIcon {
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    name: "arrow_forward"
    size: 20
    color: Colors.textMuted
}
