#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# Puts the licence header (the SPDX-License-Identifier and Copyright lines, in the file's comment
# syntax) at the top of every file git tracks that takes one and lacks it. With --check it changes
# nothing: it names each file without the header and fails (the spdx_headers test runs it so).
# Files come from git ls-files: `git add` a new file before running this.
#   bash scripts/licence-headers.sh [--check]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

spdx='SPDX-License-Identifier: GPL-3.0-or-later'
copyright='Copyright 2026 The Tavorin developers'

check=false
[[ "${1:-}" == --check ]] && check=true

# What opens a comment line in the file, "none" for a file that takes no header, or "unknown" for
# a file that should have one in a syntax this script does not know (the check fails on it).
comment_of() {
    case $1 in
        # Debian formats without comments; the copyright file states the licence itself.
        packaging/changelog | packaging/copyright) echo none ;;
        *.png) echo none ;;
        *.cpp | *.h | *.qml | *.js) echo '//' ;;
        CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.desktop) echo '#' ;;
        .ci/* | scripts/*) echo '#' ;;
        *.xml | *.svg) echo '<!--' ;;
        *.1) echo '.\"' ;;
        bench/* | tests/* | packaging/* | src/*) echo unknown ;;
        *) echo none ;;
    esac
}

has_header() {
    head -n 5 "$1" | grep -qF "$spdx"
}

# Writes the header under a first line that must stay first (#! or <?xml), else at the top.
add_header() {
    local file=$1 open=$2 close='' first='' keep_first=false
    [[ $open == '<!--' ]] && close=' -->'
    IFS= read -r first <"$file" || true
    [[ $first == '#!'* || $first == '<?xml'* ]] && keep_first=true
    local new
    new=$(mktemp)
    {
        $keep_first && printf '%s\n' "$first"
        printf '%s\n' "$open $spdx$close" "$open $copyright$close"
        # A blank line parts the header from the file's own first comment or code, where the
        # syntax takes one; in groff it would be an empty line of output.
        [[ $open == '//' || $open == '#' ]] && printf '\n'
        if $keep_first; then tail -n +2 "$file"; else cat "$file"; fi
    } >"$new"
    # Written over the old file, not moved onto it, so it keeps its mode (scripts stay runnable).
    cat "$new" >"$file"
    rm -f "$new"
}

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git checkout: no tracked files to look at"
    exit 77
fi

missing=()
while IFS= read -r -d '' file; do
    [[ -f $file ]] || continue
    open=$(comment_of "$file")
    [[ $open == none ]] && continue
    has_header "$file" && continue
    if $check || [[ $open == unknown ]]; then
        missing+=("$file")
    else
        add_header "$file" "$open"
        echo "header added: $file"
    fi
done < <(git ls-files -z)

if ((${#missing[@]})); then
    echo "these files lack the '$spdx' line in their first five lines" \
        "(bash scripts/licence-headers.sh adds it where it knows the comment syntax):"
    printf '  %s\n' "${missing[@]}"
    exit 1
fi
