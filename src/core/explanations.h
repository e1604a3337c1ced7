// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QString>

// How a text is made: as the screen shows it, or as a screen reader says it, with binary numbers
// digit by digit and letters with their case (see spokenform.h).
enum class Form { Shown, Spoken };

// The worked explanations the feedback panel shows after a wrong answer, one per drill. Each
// takes the question (a number from 0 to 255, or one letter A-Z / a-z) and spells out the way
// to the right answer over three lines.
QString binaryToDecimalExplanation(int number, Form form = Form::Shown);
QString decimalToBinaryExplanation(int number, Form form = Form::Shown);
QString textToBinaryExplanation(const QString &letter, Form form = Form::Shown);
QString binaryToTextExplanation(const QString &letter, Form form = Form::Shown);

// Pieces of the letter texts the feedback panel shares: "uppercase" or "lowercase", and a letter
// between double quotation marks.
QString letterCaseName(bool upper);
QString quotedLetter(const QString &letter);
// A binary number and a quoted letter in the given form: "01000001" or "0 1 0 0 0 0 0 1", `"A"`
// or "capital A".
QString bitsIn(Form form, const QString &bits);
QString quotedLetterIn(Form form, const QString &letter);
