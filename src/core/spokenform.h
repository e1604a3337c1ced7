// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QList>
#include <QString>

// How Tavorin's texts are said to a screen reader where the words on screen would be misheard:
// a binary number is read digit by digit, not as a decimal number ("11010010" is not "eleven
// million..."), and a letter with its case, since "B" and "b" have different codes. The screen
// keeps showing the text as it is; only the accessible names use these forms.
namespace spoken {

// "01001001" -> "0 1 0 0 1 0 0 1". Anything but the digits 0 and 1 is left as it is.
QString binary(const QString &bits);
// "B" -> "capital B", "b" -> "lowercase b", " " -> "space"; any other text as it is.
QString letter(const QString &letter);
// A shown text with each quoted letter spoken with its case: `The answer was: "A"` ->
// `The answer was: capital A`.
QString quotedLetters(const QString &text);
// A binary number as a text writes it: in a left-to-right isolate (U+2066 ... U+2069), which
// keeps its digits in order inside a right-to-left sentence, and which sentence() says digit by
// digit whatever the number's length or first digit: "101" -> "\u2066101\u2069".
QString markedBinary(const QString &bits);
// A sentence as it is said: each quoted letter with its case, and each marked binary number
// digit by digit, the marks left out. Nothing unmarked is taken for binary, so the decimal 10,
// 100 and 1000 of the lessons stay numbers: "Position 10 = " + markedBinary("01010") ->
// "Position 10 = 0 1 0 1 0".
QString sentence(const QString &text);
// A row of place values as it is said: {"16", "8", "4", "2", "1"} -> "Place values: 16, 8, 4,
// 2, 1.", for a lesson's row of tiles and for a drill's place values shown under its question
// alike.
QString placeValues(const QStringList &values);
// Which digits of an answer differ from the right one, counted from 1 at the left: {3} ->
// "digit 3 differs", {2, 5} -> "digits 2 and 5 differ", {1, 4, 8} -> "digits 1, 4 and 8
// differ". Empty for none.
QString differingDigits(const QList<int> &positions);

} // namespace spoken
