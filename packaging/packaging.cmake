# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# Install rules, desktop integration and the Debian package.
include(GNUInstallDirs)

set(TAVORIN_APP_ID io.tavorin.Tavorin)

# Qt comes from the system's library folders: the installed program needs no run path.
set_target_properties(tavorin PROPERTIES INSTALL_RPATH "")
# Folders made by the install are rwxr-xr-x whatever the umask of the one who builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS tavorin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's, or `cmake --install --strip`) also drops the compilers'
# version notes, as Debian's own packages do: strip keeps the .comment section.
set(tavorin_program ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:tavorin>)
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${tavorin_program}\"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TAVORIN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tavorin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TAVORIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog, compressed as Debian ships them: gzip -9n stores no name or
# time, so the same text always gives the same bytes. Tavorin is its own upstream (a native
# package), so its changelog is changelog.gz, as Debian policy 12.7 asks.
find_program(TAVORIN_GZIP gzip REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(tavorin_gzipped)
foreach(file tavorin.1 changelog)
    set(gzipped ${CMAKE_CURRENT_BINARY_DIR}/packaging/${file}.gz)
    add_custom_command(OUTPUT ${gzipped}
                       COMMAND ${TAVORIN_GZIP} -9nc ${CMAKE_CURRENT_LIST_DIR}/${file} > ${gzipped}
                       DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${file} VERBATIM)
    list(APPEND tavorin_gzipped ${gzipped})
endforeach()
add_custom_target(tavorin_gzipped_docs ALL DEPENDS ${tavorin_gzipped})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/tavorin.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# GNUInstallDirs' DOCDIR is named after the project ("Tavorin"); Debian's is the package's.
set(tavorin_docdir ${CMAKE_INSTALL_DATADIR}/doc/tavorin)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
              ${CMAKE_CURRENT_LIST_DIR}/copyright
        DESTINATION ${tavorin_docdir})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tavorin.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tavorin)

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

    # The Debian package: made with cpack from the build tree, with no error and no warning from
    # lintian. Skipped where lintian is missing. cpack installs from the build tree as the entry
    # above does, so it holds the same lock.
    add_test(NAME debian_package
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/checkpackage.sh ${CMAKE_BINARY_DIR}
                     ${CMAKE_CPACK_COMMAND})
    set_tests_properties(debian_package PROPERTIES LABELS install TIMEOUT 30
                         RESOURCE_LOCK build_tree SKIP_RETURN_CODE 77)
endif()

# `cpack -G DEB` in the build folder makes tavorin_<version>_<arch>.deb.
set(TAVORIN_MAINTAINER "Tavorin developers <tavorin@example.org>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavorin)
set(CPACK_PACKAGE_VENDOR "Tavorin developers")
set(CPACK_PACKAGE_CONTACT "${TAVORIN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The long description as it reads in package managers: lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "\
Tavorin is a desktop app that teaches how numbers and letters are written in
binary, one small step at a time: four illustrated lessons, four endless drills
that judge every answer and explain the right one step by step, a short history
of binary whose sections unlock as lessons are finished, and a reference chart
of the printable ASCII codes.")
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
    # Its plugins draw the window icon, an SVG.
    libqt6svg6
    fonts-material-design-icons-iconfont
    fonts-roboto
    # DejaVu Sans also writes Tavorin's Arabic: Roboto has no Arabic letters.
    fonts-dejavu-core
)
if(TAVORIN_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    list(APPEND tavorin_runtime_depends
        libqt6core6 libqt6gui6 libqt6qml6 libqt6quick6 libqt6quickcontrols2-6)
endif()
list(JOIN tavorin_runtime_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Qt's own texts (of its dialogs and keys) in the learner's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
