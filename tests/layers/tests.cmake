# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# The QML modules use only the layers below them. Reads the source tree; links nothing of Tavorin.
qt_add_executable(tst_layers layers/tst_layers.cpp)
target_link_libraries(tst_layers PRIVATE Qt6::Core Qt6::Test)
target_compile_definitions(tst_layers PRIVATE TAVORIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_test(NAME tst_layers COMMAND tst_layers)
tavorin_test_properties(tst_layers unit 10)
