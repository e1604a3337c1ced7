# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# Tests of the learning menu, the lesson frame and the number lessons; letter lessons in
# letters.cmake.
tavorin_add_unit_test(tst_lessonmath learning/tst_lessonmath.cpp)
tavorin_add_unit_test(tst_lessonstate learning/tst_lessonstate.cpp)
tavorin_add_screen_tests(learning 45)
# What a screen reader reads of every lesson page.
tavorin_add_unit_test(tst_lessonspeech LABEL screens TIMEOUT 60 learning/tst_lessonspeech.cpp)
include(learning/letters.cmake)
