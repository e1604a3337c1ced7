# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

tavorin_add_unit_test(tst_binarypattern LABEL screens ui/tst_binarypattern.cpp)
tavorin_add_unit_test(tst_softshadow LABEL screens ui/tst_softshadow.cpp)
tavorin_add_unit_test(tst_imagecache ui/tst_imagecache.cpp)
tavorin_add_screen_tests(ui 10)

# The screens at rest. The font case sweeps Qt's font cache itself, through its private header.
qt_add_executable(tst_quietscreens ui/tst_quietscreens.cpp)
target_link_libraries(tst_quietscreens PRIVATE tavorin_test_support Qt6::GuiPrivate)
add_test(NAME tst_quietscreens COMMAND tst_quietscreens)
set_tests_properties(tst_quietscreens PROPERTIES ENVIRONMENT "${TAVORIN_TEST_ENV}")
tavorin_test_properties(tst_quietscreens screens 20)

# Reads the QML sources; links nothing of Tavorin.
qt_add_executable(tst_plaintexts ui/tst_plaintexts.cpp)
target_link_libraries(tst_plaintexts PRIVATE Qt6::Core Qt6::Test)
target_compile_definitions(tst_plaintexts PRIVATE TAVORIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_test(NAME tst_plaintexts COMMAND tst_plaintexts)
tavorin_test_properties(tst_plaintexts style 10)
tavorin_add_unit_test(tst_statesinplace LABEL screens TIMEOUT 30 ui/tst_statesinplace.cpp)
tavorin_add_unit_test(tst_layouts LABEL screens TIMEOUT 120 ui/tst_layouts.cpp)
