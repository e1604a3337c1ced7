# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# Tests of the practice menu and the drills.
tavorin_add_unit_test(tst_drillstates practice/tst_drillstates.cpp)
tavorin_add_unit_test(tst_feedbackreader LABEL screens practice/tst_feedbackreader.cpp)
tavorin_add_screen_tests(practice 25)
tavorin_add_unit_test(tst_practicerecordscreens LABEL screens TIMEOUT 30
                      practice/tst_practicerecordscreens.cpp)
tavorin_add_unit_test(tst_drillspeech LABEL screens TIMEOUT 20 practice/tst_drillspeech.cpp)
# Turns the accessibility events on without a screen reader on the bus, as Qt's own tests do.
target_link_libraries(tst_drillspeech PRIVATE Qt6::GuiPrivate)

# Leaving a screen while its load waits for another program's lock, with Qt's assertions on: the
# screens' states and the services they answer to are built here again without QT_NO_DEBUG,
# which the project's RelWithDebInfo build defines (it hides Qt's own checks).
set(tavorin_states_with_asserts
    ${PROJECT_SOURCE_DIR}/src/features/practice/drillstate.h
    ${PROJECT_SOURCE_DIR}/src/features/practice/drillstate.cpp
    ${PROJECT_SOURCE_DIR}/src/features/practice/practicemenustate.h
    ${PROJECT_SOURCE_DIR}/src/features/practice/practicemenustate.cpp
    ${PROJECT_SOURCE_DIR}/src/ui/language.h ${PROJECT_SOURCE_DIR}/src/ui/language.cpp
    ${PROJECT_SOURCE_DIR}/src/ui/savestatus.h ${PROJECT_SOURCE_DIR}/src/ui/savestatus.cpp
    ${PROJECT_SOURCE_DIR}/src/ui/services.h ${PROJECT_SOURCE_DIR}/src/ui/services.cpp)
qt_add_executable(tst_leavingwhileloading practice/tst_leavingwhileloading.cpp
                  ${tavorin_states_with_asserts})
target_include_directories(tst_leavingwhileloading PRIVATE
                           ${PROJECT_SOURCE_DIR}/src/features/practice ${PROJECT_SOURCE_DIR}/src/ui)
target_link_libraries(tst_leavingwhileloading PRIVATE
                      tavorin_persistence Qt6::Gui Qt6::Qml Qt6::Test)
target_compile_options(tst_leavingwhileloading PRIVATE -UQT_NO_DEBUG)
add_test(NAME tst_leavingwhileloading COMMAND tst_leavingwhileloading)
set_tests_properties(tst_leavingwhileloading PROPERTIES ENVIRONMENT "${TAVORIN_TEST_ENV}")
tavorin_test_properties(tst_leavingwhileloading unit 10)
