#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# Screen benchmark: push to first frame, page turns, tab switches, resize to 1920 x 1080, idle
# frames and memory, per screen (see bench/screenbench.cpp). Needs a built tree.
#   bench/screens.sh [runs [route...]]       timings, medians over the runs (default 20)
#   bench/screens.sh --instructions [runs [route...]]
#                                            instruction counts under callgrind (default 3 runs),
#                                            the median per step, in millions
# Naming routes measures only those (the history reader is always measured).
# CALLGRIND_KEEP=<folder> keeps the callgrind dumps there, for callgrind_annotate.
# Timings on a shared machine are noisy: compare medians and instruction counts, not single runs.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bench=$PWD/build/bench/tavorin-screenbench
[[ -x $bench ]] || { echo "build first: bash scripts/setup.sh" >&2; exit 1; }
[[ -n "${DISPLAY:-}" ]] || export QT_QPA_PLATFORM=offscreen
export XDG_CONFIG_HOME=$(mktemp -d)   # never the user's own progress
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

if [[ "${1:-}" != --instructions ]]; then
    exec "$bench" "${1:-20}" "${@:2}"
fi

runs=${2:-3}
out=${CALLGRIND_KEEP:-$XDG_CONFIG_HOME/callgrind}
mkdir -p "$out"
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg.%p" \
    "$bench" "$runs" "${@:3}" >/dev/null 2>"$out/valgrind.log" || { tail "$out/valgrind.log" >&2; exit 1; }
# Each measured step is one dump, named by its step; the first dump of a run has no number.
for dump in "$out"/cg.*; do
    step=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
    total=$(sed -n 's/^summary: //p; s/^totals: //p' "$dump" | head -1)
    [[ -n $step && -n $total ]] && printf '%s\t%s\n' "$step" "$total"
done | sort -t$'\t' -k1,1 -k2,2n | awk -F'\t' '
    { steps[$1] = steps[$1] " " $2; n[$1]++ }
    END {
        printf "%-34s %12s %5s\n", "step (to the first frame)", "M instr", "n"
        for (s in steps) {
            split(substr(steps[s], 2), v, " ")
            m = n[s] % 2 ? v[(n[s] + 1) / 2] : (v[n[s] / 2] + v[n[s] / 2 + 1]) / 2
            printf "%-34s %12.1f %5d\n", s, m / 1e6, n[s]
        }
    }' | sort
