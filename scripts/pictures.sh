#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Tavorin developers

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
"$shot" learning_binary_to_decimal 1280 720 "$out/lesson.png" '_goToPage(1)' --settle 600
# A wrong answer, with its worked explanation.
"$shot" practice_binary_to_decimal 1280 720 "$out/feedback.png" \
    'drill.currentNumber = 13; drill.answer = "11"; drill.checkAnswer()' --settle 300
"$shot" chart 1280 720 "$out/chart.png"
echo "pictures in $out"

# With --languages: the same screens in German and in Arabic (right to left), at the smallest
# window and a common one, side by side in one picture (needs ImageMagick's montage).
if [[ "${1:-}" == --languages ]]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    screens=(
        "home"
        "learning_binary_to_decimal|_goToPage(1)"
        "learning_text_to_binary|_goToPage(4); lessonState.revealAnswer()"
        "practice_decimal_to_binary|drill.answer = \"1001\"; drill.checkAnswer()"
        "practice_binary_to_text|drill.answer = \"a\"; drill.checkAnswer()"
        "history"
        "chart"
    )
    tiles=()
    for language in de ar; do
        for size in 400x680 1280x720; do
            w=${size%%x*}; h=${size#*x}
            for i in "${!screens[@]}"; do
                IFS='|' read -r route script <<<"${screens[$i]}"
                file="$work/$language-$size-$i.png"
                "$shot" "$route" "$w" "$h" "$file" ${script:+"$script"} --language "$language" \
                    --complete binary_to_decimal --settle 700 2>/dev/null
                tiles+=("$file")
            done
        done
    done
    montage "${tiles[@]}" -tile "${#screens[@]}x" -geometry 240x240+4+4 -background '#333' \
        PNG8:"$out/languages.png"
    echo "language sheet in $out/languages.png"
    exit 0
fi

# With --sheet: every screen at the five sizes Tavorin is checked at, side by side in one picture
# (needs ImageMagick's montage).
[[ "${1:-}" == --sheet ]] || exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
screens=(
    "home"
    "learning"
    "practice"
    "learning_binary_to_decimal|_goToPage(3)"
    "practice_decimal_to_binary|drill.answer = \"1001\"; drill.checkAnswer()|--save-fails"
    "practice_binary_to_text|drill.answer = \"a\"; drill.checkAnswer()"
    "history"
    "history|_openSection(0)"
    "chart"
)
tiles=()
for size in 400x680 400x800 1280x720 1920x1080 1280x720@2; do
    w=${size%%x*}; h=${size#*x}; h=${h%@*}
    scale=1; [[ $size == *@2 ]] && scale=2
    for i in "${!screens[@]}"; do
        entry=${screens[$i]}
        IFS='|' read -r route script extra <<<"$entry"
        file="$work/$size-$i.png"
        # shellcheck disable=SC2086 # extra holds options, split on purpose
        QT_SCALE_FACTOR=$scale "$shot" "$route" "$w" "$h" "$file" ${script:+"$script"} $extra \
            --complete binary_to_decimal --settle 700 2>/dev/null
        tiles+=("$file")
    done
done
montage "${tiles[@]}" -tile "${#screens[@]}x" -geometry 240x240+4+4 -background '#333' \
    PNG8:"$out/contact-sheet.png"
echo "contact sheet in $out/contact-sheet.png"
