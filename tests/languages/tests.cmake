# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# The translation files against the sources, read by lupdate as they are now.
tavorin_add_unit_test(tst_translationfiles TIMEOUT 30 languages/tst_translationfiles.cpp)
target_compile_definitions(tst_translationfiles PRIVATE
    TAVORIN_LUPDATE="$<TARGET_FILE:Qt6::lupdate>" TAVORIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# The language chosen and kept, and the drills' sentences in English, German and Arabic.
tavorin_add_unit_test(tst_languages languages/tst_languages.cpp)
# Every screen in each language, one program a language: no text cut, spilling or overlapping.
tavorin_add_unit_test(tst_textfit LABEL screens TIMEOUT 25 languages/tst_textfit.cpp)
set_tests_properties(tst_textfit PROPERTIES ENVIRONMENT "${TAVORIN_TEST_ENV};TAVORIN_LANGUAGE=en")
# "pseudo" is a language for this test alone: every text marked and a third longer.
foreach(language de fr es pt_BR it ar pseudo)
    add_test(NAME textfit_${language} COMMAND tst_textfit)
    set_tests_properties(textfit_${language} PROPERTIES
        ENVIRONMENT "${TAVORIN_TEST_ENV};TAVORIN_LANGUAGE=${language}")
    tavorin_test_properties(textfit_${language} screens 25)
endforeach()
