# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# The hardening Debian builds its packages with: what `DEB_BUILD_MAINT_OPTIONS=hardening=+all
# dpkg-buildflags --get CPPFLAGS/CXXFLAGS/LDFLAGS` gives on bookworm, less the -g and -O2 the
# build type chooses. Checked functions, a strong stack protector, format-string errors,
# read-only relocations bound at start and a position-independent executable; lintian checks
# each on the package.
option(TAVORIN_HARDENING "Build with the hardening flags of Debian's packages" ON)
if(NOT TAVORIN_HARDENING)
    return()
endif()

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time)
# glibc's checked functions work only in an optimised build, and warn in any other.
add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
