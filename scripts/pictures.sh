#!/usr/bin/env bash
# Renders the pictures the README shows into docs/pictures, with tavorin-shot, offscreen and with
# a throw-away progress folder. Run it again after a change to a screen. Needs a built tree
# (bash scripts/setup.sh).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
shot=$PWD/build/tests/shot/tavorin-shot
[[ -x $shot ]] || { echo "build first: bash scripts/setup.sh" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
out=docs/pictures
mkdir -p "$out"

"$shot" home 1280 720 "$out/home.png"
# The second page of the first lesson.
"$shot" learningbinarytodecimal 1280 720 "$out/lesson.png" '_goToPage(1)' --settle 600
# A wrong answer, with its worked explanation.
"$shot" practicebinarytodecimal 1280 720 "$out/feedback.png" \
    'drill.currentNumber = 13; drill.answer = "11"; drill.checkAnswer()' --settle 300
"$shot" support 1280 720 "$out/chart.png"
echo "pictures in $out"
