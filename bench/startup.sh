#!/usr/bin/env bash
# Start-up benchmark: time from process start to the first frame of the home screen, and peak
# memory, over repeated runs. Needs a built tree (scripts/setup.sh), hyperfine and GNU time.
#   bench/startup.sh [runs]            (offscreen, or a real X display when DISPLAY is set)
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

echo "== whole process, start to first frame and exit (hyperfine)"
hyperfine --warmup 3 --runs "$runs" --style basic "$probe"
