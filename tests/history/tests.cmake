# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

tavorin_add_unit_test(tst_historysections history/tst_historysections.cpp)
tavorin_add_unit_test(tst_historyscrollbar LABEL screens TIMEOUT 30 history/tst_historyscrollbar.cpp)

# The history screens run with a fixture that sets the progress they start from.
qt_add_executable(tst_historyscreens
    history/historyscreens.cpp history/progressfixture.h history/progressfixture.cpp)
target_link_libraries(tst_historyscreens PRIVATE tavorin_test_support)
add_test(NAME screens_history
         COMMAND tst_historyscreens -input ${CMAKE_CURRENT_SOURCE_DIR}/history)
set_tests_properties(screens_history PROPERTIES ENVIRONMENT "${TAVORIN_TEST_ENV}")
tavorin_test_properties(screens_history screens 15)
