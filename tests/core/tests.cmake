# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# Tests of the plain C++ core.
tavorin_add_unit_test(tst_binaryformat core/tst_binaryformat.cpp)
tavorin_add_unit_test(tst_explanations core/tst_explanations.cpp)
tavorin_add_unit_test(tst_spokenform core/tst_spokenform.cpp)
tavorin_add_unit_test(tst_practicerecord core/tst_practicerecord.cpp)
