// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QList>
#include <QString>

// How Tavorin writes numbers in binary, shared by the lessons, the drills and the chart.
namespace binary {

// Base 2, most significant digit first, padded on the left with "0" to at least `width` digits.
QString padded(int value, int width = 8);
// Base 2 without leading zeros: "0" for 0, "101" for 5.
QString plain(int value);
// The place value of each digit of an n-digit binary number, left to right: 2^(n-1) ... 1.
QList<int> placeValues(int digits);
// The digits of `value` in base 2 as numbers, padded on the left to `width`: 5 gives
// {0, 0, 0, 0, 0, 1, 0, 1}.
QList<int> digits(int value, int width = 8);

// A letter's code, read the way the letter lessons teach it: eight digits, of which the first
// three give the case ("010" upper, "011" lower) and the last five the letter's position in the
// alphabet, 1 for A up to 26 for Z.
struct LetterCode
{
    int code = 0;
    // The code in base 2, eight digits: "01000001" for A.
    QString bits;
    bool upper = true;
    int position = 0;
};
// The code of the first character of `letter` (of 0 for an empty text).
LetterCode letterCode(const QString &letter);

// One place value reached while converting a number by subtraction, largest place first: what
// is still left to convert when it is reached, and whether the place value fits into it (ON).
struct SubtractionStep
{
    int placeValue = 0;
    int remainder = 0;
    bool on = false;
};
QList<SubtractionStep> subtractionSteps(int number, const QList<int> &placeValues);

} // namespace binary
