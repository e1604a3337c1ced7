# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

tavorin_add_screen_tests(home 10)
tavorin_add_unit_test(tst_licencetext home/tst_licencetext.cpp)
target_compile_definitions(tst_licencetext PRIVATE TAVORIN_LICENCE_FILE="${PROJECT_SOURCE_DIR}/LICENSE")
