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

# tavorin_add_source_test(<name>): a style gate that reads the QML sources; links nothing of
# Tavorin.
function(tavorin_add_source_test name)
    qt_add_executable(${name} ui/${name}.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Core Qt6::Test)
    target_compile_definitions(${name} PRIVATE TAVORIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    tavorin_test_properties(${name} style 10)
endfunction()

# Every text says how a screen reader reads it.
tavorin_add_source_test(tst_plaintexts)
# Colours, font sizes and radii come from the kit's tokens.
tavorin_add_source_test(tst_rawstyle)
tavorin_add_unit_test(tst_statesinplace LABEL screens TIMEOUT 30 ui/tst_statesinplace.cpp)
tavorin_add_unit_test(tst_layouts LABEL screens TIMEOUT 120 ui/tst_layouts.cpp)
# Menus and dialogs under the software renderer, which the test chooses itself.
tavorin_add_unit_test(tst_softwarepopups LABEL screens TIMEOUT 20 ui/tst_softwarepopups.cpp)
