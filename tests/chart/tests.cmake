# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

tavorin_add_unit_test(tst_chartdata chart/tst_chartdata.cpp)
tavorin_add_screen_tests(chart 20)
