// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QList>
#include <QString>

// The arithmetic the lessons show, worked out from their digit lists so that no page states a
// sum or a difference by hand.
namespace lesson {

// "16 + 4 + 1 = 21": the place values of the digits that are 1, left to right, and their total.
// The place values follow the number of digits (eight digits: 128 ... 1; five: 16 ... 1). With
// no digit set there is nothing to add and the line reads "0".
QString sumLine(const QList<int> &digits);
// One row of the subtraction method: "42 ≥ 32 ✓  →  42 - 32 = 10" where the place value fits
// into what is left (on), "42 < 128  →  skip" where it does not.
QString comparison(int remainder, int placeValue, bool on);
// The decimal digits of n as superscripts: 7 gives "⁷", 10 gives "¹⁰"; a sign stays as it is.
QString superscript(int n);
// The digits written one after another: {0, 0, 1, 0} gives "0010".
QString bitString(const QList<int> &digits);

} // namespace lesson
