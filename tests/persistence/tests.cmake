# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

tavorin_add_unit_test(tst_progresstracker persistence/tst_progresstracker.cpp
                      persistence/progresstesting.h)
tavorin_add_unit_test(tst_preferencefile persistence/tst_preferencefile.cpp
                      persistence/progresstesting.h)
tavorin_add_unit_test(tst_savenotice persistence/tst_savenotice.cpp persistence/progresstesting.h)
# Turns the accessibility events on without a screen reader on the bus, to hear the notice.
target_link_libraries(tst_savenotice PRIVATE Qt6::GuiPrivate)

# The real program, quit right after a lesson: tst_preferencefile runs it while holding the lock.
qt_add_executable(tavorin-quitter persistence/quitter.cpp)
target_link_libraries(tavorin-quitter PRIVATE tavorin_app)
add_dependencies(tst_preferencefile tavorin-quitter)
target_compile_definitions(tst_preferencefile
                           PRIVATE TAVORIN_QUITTER="$<TARGET_FILE:tavorin-quitter>")
tavorin_add_unit_test(tst_practiceprogress persistence/tst_practiceprogress.cpp
                      persistence/progresstesting.h)

# Tavorins without a window on one preference file, and a shim that makes one file call of a save
# fail. They link the persistence layer alone: the app would make them slow to build.
qt_add_executable(tavorin-practiser persistence/practiser.cpp)
target_link_libraries(tavorin-practiser PRIVATE tavorin_persistence Qt6::Core ${CMAKE_DL_LIBS})
add_library(tavorin_faultshim SHARED persistence/faultshim.cpp)
target_link_libraries(tavorin_faultshim PRIVATE ${CMAKE_DL_LIBS})
# The fortified headers wrap open() and read() in inline functions that would clash with the
# shim's own.
target_compile_options(tavorin_faultshim PRIVATE -U_FORTIFY_SOURCE)
set_target_properties(tavorin_faultshim PROPERTIES AUTOMOC OFF)

# tavorin_add_practiser_test(<name> <timeout in seconds> <source>): a Qt Test that runs
# practisers, without the app and its test support.
function(tavorin_add_practiser_test name timeout source)
    qt_add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE tavorin_persistence Qt6::Test)
    add_dependencies(${name} tavorin-practiser tavorin_faultshim)
    target_compile_definitions(${name} PRIVATE
                               TAVORIN_PRACTISER="$<TARGET_FILE:tavorin-practiser>"
                               TAVORIN_FAULTSHIM="$<TARGET_FILE:tavorin_faultshim>")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${TAVORIN_TEST_ENV}")
    tavorin_test_properties(${name} unit ${timeout})
endfunction()
tavorin_add_practiser_test(tst_sharedfile 30 persistence/tst_sharedfile.cpp)
tavorin_add_practiser_test(tst_savefaults 10 persistence/tst_savefaults.cpp)
