# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

tavorin_add_unit_test(tst_chartdata chart/tst_chartdata.cpp)
tavorin_add_screen_tests(chart 20)
# What a screen reader hears of the chart, through Qt's accessibility events.
tavorin_add_unit_test(tst_chartspeech LABEL screens TIMEOUT 15 chart/tst_chartspeech.cpp)
target_link_libraries(tst_chartspeech PRIVATE Qt6::GuiPrivate)
