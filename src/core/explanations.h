// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QString>

// The worked explanations the feedback panel shows after a wrong answer, one per drill. Each
// takes the question (a number from 0 to 255, or one letter A-Z / a-z) and spells out the way
// to the right answer over three lines.
QString binaryToDecimalExplanation(int number);
QString decimalToBinaryExplanation(int number);
QString textToBinaryExplanation(const QString &letter);
QString binaryToTextExplanation(const QString &letter);

// Pieces of the letter texts the feedback panel shares: "uppercase" or "lowercase", and a letter
// between double quotation marks.
QString letterCaseName(bool upper);
QString quotedLetter(const QString &letter);
