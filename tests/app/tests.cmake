# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

tavorin_add_unit_test(tst_routetable app/tst_routetable.cpp)
tavorin_add_unit_test(tst_accessibility LABEL screens TIMEOUT 70 app/tst_accessibility.cpp)
# Turns the accessibility events on without a screen reader on the bus, as Qt's own tests do.
target_link_libraries(tst_accessibility PRIVATE Qt6::GuiPrivate)
# The version About Tavorin must show.
target_compile_definitions(tst_accessibility PRIVATE TAVORIN_PROJECT_VERSION="${PROJECT_VERSION}")
tavorin_add_unit_test(tst_contrast LABEL screens TIMEOUT 30 app/tst_contrast.cpp)
tavorin_add_unit_test(tst_windowplacement LABEL screens TIMEOUT 30 app/tst_windowplacement.cpp)
tavorin_add_screen_tests(app 15)
# The built program itself, started with and without a display.
tavorin_add_unit_test(tst_commandline LABEL screens TIMEOUT 30 app/tst_commandline.cpp)
add_dependencies(tst_commandline tavorin)
target_compile_definitions(tst_commandline PRIVATE TAVORIN_PROGRAM="$<TARGET_FILE:tavorin>"
                           TAVORIN_PROJECT_VERSION="${PROJECT_VERSION}")
tavorin_add_unit_test(tst_desktopkeys LABEL screens TIMEOUT 20 app/tst_desktopkeys.cpp
                      persistence/progresstesting.h)
# What a screen reader is sent as screens open, pages arrive and dialogs open.
tavorin_add_unit_test(tst_screenspeech LABEL screens TIMEOUT 15 app/tst_screenspeech.cpp)
target_link_libraries(tst_screenspeech PRIVATE Qt6::GuiPrivate)
