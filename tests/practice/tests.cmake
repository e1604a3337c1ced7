# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# Tests of the practice menu and the drills.
tavorin_add_unit_test(tst_drillstates practice/tst_drillstates.cpp)
tavorin_add_unit_test(tst_feedbackreader LABEL screens practice/tst_feedbackreader.cpp)
tavorin_add_screen_tests(practice 25)
tavorin_add_unit_test(tst_practicerecordscreens LABEL screens TIMEOUT 30
                      practice/tst_practicerecordscreens.cpp)
tavorin_add_unit_test(tst_drillspeech LABEL screens TIMEOUT 20 practice/tst_drillspeech.cpp)
# Turns the accessibility events on without a screen reader on the bus, as Qt's own tests do.
target_link_libraries(tst_drillspeech PRIVATE Qt6::GuiPrivate)
