#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# Makes the Debian package of a built tree with cpack, in a folder of its own, and checks it with
# lintian: any error (E:) or warning (W:) fails; the information tags are shown too. Where
# lintian is missing it says so and ends with 77, which CTest counts as skipped.
#   bash packaging/checkpackage.sh <build folder> [cpack]
set -euo pipefail
build=$1
cpack=${2:-cpack}

if ! command -v lintian >/dev/null; then
    echo "lintian is missing (Debian package lintian): the package is not checked"
    exit 77
fi

# Not the build folder itself, so a package made there by hand is left alone.
out=$build/package-check
rm -rf "$out"
mkdir -p "$out"
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
debs=("$out"/*.deb)
[[ -f ${debs[0]} ]] || {
    echo "cpack made no package:"
    cat "$out/cpack.log"
    exit 1
}

# Information tags and overridden ones are shown, but only errors and warnings fail.
lintian=(lintian --tag-display-limit 0 -I --show-overrides)
echo "${lintian[*]} ${debs[0]##*/}"
# Lintian's own complaint at running as root goes to standard error, apart from the tags.
status=0
report=$("${lintian[@]}" "${debs[0]}" 2>"$out/lintian.err") || status=$?
[[ -n $report ]] && echo "$report"
if grep -q '^[EW]: ' <<<"$report"; then
    echo "lintian found errors or warnings in the package"
    exit 1
fi
# Lintian ends with 2 when it found errors, and with 1 when it could not do its work at all.
if ((status != 0)); then
    cat "$out/lintian.err"
    echo "lintian failed ($status)"
    exit 1
fi
echo "no error and no warning from lintian"
