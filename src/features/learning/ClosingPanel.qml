// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick

// The panel that ends the last page of every lesson.
TipPanel {
    icon: "emoji_events"
}
