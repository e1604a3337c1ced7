# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# Installs the build into a fresh prefix and checks what a desktop needs from it.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DBINDIR=bin -DDATADIR=share -P checkinstall.cmake

function(require_program variable name package)
    find_program(${variable} ${name})
    if(NOT ${variable})
        message(FATAL_ERROR "${name} is missing (Debian package ${package})")
    endif()
endfunction()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed: ${ARGN}\n${output}")
    endif()
endfunction()

# The value of a key in the [Desktop Entry] group.
function(desktop_key file key variable)
    file(STRINGS ${file} lines REGEX "^${key}=")
    list(LENGTH lines count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${file}: expected one ${key}= line, found ${count}")
    endif()
    string(REGEX REPLACE "^${key}=" "" value "${lines}")
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

require_program(DESKTOP_FILE_VALIDATE desktop-file-validate desktop-file-utils)
require_program(APPSTREAMCLI appstreamcli appstream)

file(REMOVE_RECURSE ${PREFIX})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

set(desktop ${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop)
set(metainfo ${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml)
foreach(path ${desktop} ${metainfo})
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

run(${DESKTOP_FILE_VALIDATE} ${desktop})
run(${APPSTREAMCLI} validate --no-net ${metainfo})

# The entry must start the installed program and show the installed icon.
desktop_key(${desktop} Exec exec)
desktop_key(${desktop} Icon icon)
set(program ${PREFIX}/${BINDIR}/${exec})
if(NOT EXISTS ${program} OR IS_DIRECTORY ${program})
    message(FATAL_ERROR "Exec=${exec}, but ${program} is not installed")
endif()
if(NOT EXISTS ${PREFIX}/${DATADIR}/icons/hicolor/scalable/apps/${icon}.svg)
    message(FATAL_ERROR "Icon=${icon}, but no scalable icon of that name is installed")
endif()
file(READ ${metainfo} metainfo_text)
if(NOT metainfo_text MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
    message(FATAL_ERROR "${metainfo} does not launch ${APP_ID}.desktop")
endif()

# Started as the desktop starts it, the program must still be running after two seconds (a
# window that failed to load ends it at once). It gets its own config folder.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=${PREFIX}/config
            ${program}
    TIMEOUT 2 RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result MATCHES "timeout")
    message(FATAL_ERROR "${program} ended early (${result}):\n${output}")
endif()
message(STATUS "install tree under ${PREFIX} is complete and valid")
