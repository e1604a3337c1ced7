# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# The translation files against the sources, read by lupdate as they are now.
tavorin_add_unit_test(tst_translationfiles TIMEOUT 30 languages/tst_translationfiles.cpp)
target_compile_definitions(tst_translationfiles PRIVATE
    TAVORIN_LUPDATE="$<TARGET_FILE:Qt6::lupdate>" TAVORIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# The language chosen and kept, and the drills' sentences in English, German and Arabic.
tavorin_add_unit_test(tst_languages languages/tst_languages.cpp)
