# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# Tests of the two letter lessons.
tavorin_add_unit_test(tst_letterlessons letters/tst_letterlessons.cpp)
tavorin_add_screen_tests(letters 15)
