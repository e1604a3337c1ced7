#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

# Start-up benchmark: time from process start to the first frame of the home screen, and peak
# memory, over repeated runs. Needs a built tree (scripts/setup.sh), hyperfine and GNU time.
#   bench/startup.sh [runs]            (offscreen, or a real X display when DISPLAY is set)
#   FLOOR=build/bench/floor/tavorin-floor bench/startup.sh [runs]
#                                      also runs the toolkit floor (bench/floor: a bare Qt Quick
#                                      window with the same backdrop) alternately with Tavorin and
#                                      prints the ratio of the medians, first frame counted from
#                                      main()
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
runs=${1:-30}
probe=build/bench/tavorin-startprobe
[[ -x $probe ]] || { echo "build first: bash scripts/setup.sh" >&2; exit 1; }
[[ -n "${DISPLAY:-}" ]] || export QT_QPA_PLATFORM=offscreen
export XDG_CONFIG_HOME=$(mktemp -d)   # never the user's own progress
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

echo "== first frame, as seen by the process (ms), $runs runs"
for _ in $(seq "$runs"); do "$probe" 2>/dev/null; done |
    awk '{print $4}' | sort -n | awk '{a[NR]=$1} END {printf "median %.1f  min %.1f  max %.1f\n", a[int((NR+1)/2)], a[1], a[NR]}'

echo "== peak resident memory (MiB), $runs runs"
for _ in $(seq "$runs"); do /usr/bin/time -f %M "$probe" 2>&1 >/dev/null | tail -1; done |
    sort -n | awk '{a[NR]=$1/1024} END {printf "median %.1f  min %.1f  max %.1f\n", a[int((NR+1)/2)], a[1], a[NR]}'

if command -v hyperfine >/dev/null; then
    echo "== whole process, start to first frame and exit (hyperfine)"
    hyperfine --warmup 3 --runs "$runs" --style basic "$probe"
else
    echo "== (hyperfine is not installed: no whole-process timing)"
fi

[[ -n "${FLOOR:-}" ]] || exit 0
echo "== against the toolkit floor, alternating, $runs runs each: first frame (ms since main), peak memory (MiB)"
for _ in $(seq "$runs"); do
    /usr/bin/time -o "$XDG_CONFIG_HOME/rss" -f %M "$probe" 2>/dev/null |
        sed -n 's/.*(\([0-9.]*\) ms since main).*/tavorin \1/p' | tr '\n' ' '
    cat "$XDG_CONFIG_HOME/rss"
    FLOOR_QUIT=1 PROTO_QUIT=1 QT_QUICK_BACKEND=software /usr/bin/time -o "$XDG_CONFIG_HOME/rss" -f %M "$FLOOR" 2>&1 |
        sed -n 's/^first frame \([0-9.]*\) ms/floor \1/p' | tr '\n' ' '
    cat "$XDG_CONFIG_HOME/rss"
done >"$XDG_CONFIG_HOME/runs"
median() { # <name> <column>: the median of that column over the named runs
    awk -v n="$1" -v c="$2" '$1 == n {print $c}' "$XDG_CONFIG_HOME/runs" | sort -n |
        awk '{a[NR] = $1} END {print NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'
}
awk -v t="$(median tavorin 2)" -v f="$(median floor 2)" \
    -v tm="$(median tavorin 3)" -v fm="$(median floor 3)" 'BEGIN {
    printf "tavorin %.1f ms, %.1f MiB;  floor %.1f ms, %.1f MiB;  ratio %.3f (time), %.3f (memory)\n",
        t, tm / 1024, f, fm / 1024, t / f, tm / fm
}'
