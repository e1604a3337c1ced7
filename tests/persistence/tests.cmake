# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

tavorin_add_unit_test(tst_progresstracker persistence/tst_progresstracker.cpp
                      persistence/progresstesting.h)
tavorin_add_unit_test(tst_preferencefile persistence/tst_preferencefile.cpp
                      persistence/progresstesting.h)
tavorin_add_unit_test(tst_savenotice persistence/tst_savenotice.cpp persistence/progresstesting.h)

# The real program, quit right after a lesson: tst_preferencefile runs it while holding the lock.
qt_add_executable(tavorin-quitter persistence/quitter.cpp)
target_link_libraries(tavorin-quitter PRIVATE tavorin_app)
add_dependencies(tst_preferencefile tavorin-quitter)
target_compile_definitions(tst_preferencefile
                           PRIVATE TAVORIN_QUITTER="$<TARGET_FILE:tavorin-quitter>")
tavorin_add_unit_test(tst_practiceprogress persistence/tst_practiceprogress.cpp
                      persistence/progresstesting.h)
