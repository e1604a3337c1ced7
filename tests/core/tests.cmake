# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# Tests of the plain C++ core: one program of one test class per logic class, on QtCore alone.
qt_add_executable(tst_core core/coretests.h core/coretests.cpp
    core/tst_binaryformat.cpp core/tst_explanations.cpp core/tst_practicerecord.cpp
    core/tst_spokenform.cpp core/tst_wording.cpp)
target_include_directories(tst_core PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tst_core PRIVATE tavorin_core Qt6::Test)
add_test(NAME tst_core COMMAND tst_core)
tavorin_test_properties(tst_core unit 10)
