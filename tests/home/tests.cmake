# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

tavorin_add_screen_tests(home 10)
