// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QString>
#include <QStringList>

// The small pieces of wording that every language forms its own way, made in one place for the
// screens and the explanations alike, in the language Tavorin speaks at the time.
namespace wording {

// A letter's place in the alphabet as an ordinal: "1st", "2nd", "13th", "21st"; "10." in German.
QString ordinal(int n);
// The words of that ordinal around its number, for a screen that sets the number apart: {"", "th"}
// for 8 in English, {"", "."} in German.
QStringList ordinalAround(int n);
// A letter in quotes: "A" in English, « A » in French.
QString quoted(const QString &letter);
// The items of a list in a sentence, with the language's separator: "3, 5, 6" in English,
// "3، 5، 6" in Arabic.
QString list(const QStringList &items);
// Whether the language on show is written from right to left.
bool rightToLeft();
// A binary number, a letter in quotes or an equation inside a sentence: in a right-to-left
// language it is kept in a left-to-right isolate (U+2066 ... U+2069), so "1 + 2 = 3" does not
// reorder; elsewhere it is the text as it is.
QString isolated(const QString &text);

} // namespace wording
