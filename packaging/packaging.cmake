# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# Install rules, desktop integration and the Debian package.
include(GNUInstallDirs)

set(TAVORIN_APP_ID io.tavorin.Tavorin)

# Qt comes from the system's library folders: the installed program needs no run path.
set_target_properties(tavorin PROPERTIES INSTALL_RPATH "")
install(TARGETS tavorin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TAVORIN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tavorin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TAVORIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The install tree: every file in its place, the desktop entry and the metainfo valid, and the
# installed program starting.
if(TAVORIN_BUILD_TESTS)
    add_test(NAME install_tree
             COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                     -DPREFIX=${CMAKE_BINARY_DIR}/install-check -DAPP_ID=${TAVORIN_APP_ID}
                     -DBINDIR=${CMAKE_INSTALL_BINDIR} -DDATADIR=${CMAKE_INSTALL_DATADIR}
                     -P ${CMAKE_CURRENT_LIST_DIR}/checkinstall.cmake)
    # It reads the build tree, which the qmllint entry builds in: they hold the same lock.
    set_tests_properties(install_tree PROPERTIES LABELS install TIMEOUT 10 RESOURCE_LOCK build_tree)
endif()

# `cpack -G DEB` in the build folder makes tavorin_<version>_<arch>.deb.
set(TAVORIN_MAINTAINER "Tavorin developers <tavorin@example.org>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavorin)
set(CPACK_PACKAGE_VENDOR "Tavorin developers")
set(CPACK_PACKAGE_CONTACT "${TAVORIN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Four illustrated lessons, four endless drills that explain every answer, a short history of \
binary and a reference chart of the printable ASCII codes.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries the program links come from dpkg-shlibdeps where it is installed (the X11
# platform plugin comes with libqt6gui6); the QML modules and the fonts are loaded at run time,
# so they are named here. Wayland sessions want Qt's Wayland plugin.
find_program(TAVORIN_DPKG_SHLIBDEPS dpkg-shlibdeps)
set(tavorin_runtime_depends
    qml6-module-qtqml
    qml6-module-qtqml-models
    qml6-module-qtqml-workerscript
    qml6-module-qtquick
    qml6-module-qtquick-controls
    qml6-module-qtquick-layouts
    qml6-module-qtquick-templates
    qml6-module-qtquick-window
    fonts-material-design-icons-iconfont
    fonts-roboto
    fonts-dejavu-core
)
if(TAVORIN_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    list(APPEND tavorin_runtime_depends
        libqt6core6 libqt6gui6 libqt6qml6 libqt6quick6 libqt6quickcontrols2-6)
endif()
list(JOIN tavorin_runtime_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)
