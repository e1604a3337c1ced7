// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import Tavorin.Ui
import Tavorin.App

// Tavorin's navigator: screens by the names of the route table.
ScreenNavigator {
    routes: RouteTable
}
