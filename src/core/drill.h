// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "explanations.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// The four drills, and the rules that set one apart from another: how a question is drawn, how
// it is shown, which answer is right, how that answer is explained and how a learner's answer
// is judged. A question is a number from 0 to 255 (the number drills) or one letter, A to Z or
// a to z (the letter drills).
enum class Drill { BinaryToDecimal, DecimalToBinary, TextToBinary, BinaryToText };

namespace drill {

// The longest answer a drill takes, in characters, keyed or typed.
inline constexpr int maxAnswerLength = 8;

// Each letter in upper case, then in lower case, A to Z.
extern const QString alphabet;

// Whether the drill asks about a number (else about a letter).
bool asksNumber(Drill drill);
// The question of the drill that a text names: a number from 0 to 255 in decimal digits, or one
// letter. None when the text names none.
std::optional<QVariant> questionFrom(Drill drill, QStringView text);

// A new question for the drill, from the given source of numbers (0 up to, not including, its
// bound): a number for the number drills, a letter for the letter drills.
QVariant draw(Drill drill, const std::function<int(int bound)> &random);
// The question as the card shows it: the number in binary without leading zeros, the number in
// decimal, the letter, or the letter's eight-digit code. Or as a screen reader says it.
QString question(Drill drill, const QVariant &question, Form form = Form::Shown);
// The question as a screen reader asks it, a whole sentence: "What is 0 1 0 0 1 0 0 1 in
// decimal?", "What is 73 in binary?", "Which letter is 0 1 0 0 0 0 0 1?", "What is capital A in
// binary?".
QString spokenQuestion(Drill drill, const QVariant &question);
// The right answer as the feedback panel shows it, or as a screen reader says it.
QString correctAnswer(Drill drill, const QVariant &question, Form form = Form::Shown);
// The worked explanation of the right answer, as shown or as said.
QString explanation(Drill drill, const QVariant &question, Form form = Form::Shown);
// The learner's answer, as far as it goes, as a screen reader says it: binary digit by digit,
// a letter with its case.
QString spokenAnswer(Drill drill, const QString &answer);
// Whether the learner's answer, as the answer filter let it through, is right:
// - binary to decimal: the same number (leading zeros don't matter);
// - decimal to binary: the same digits read as a number, so leading zeros don't matter;
// - text to binary: all eight digits of the letter's code, the leading zero included;
// - binary to text: the letter itself, in the same case.
bool isRight(Drill drill, const QString &answer, const QVariant &question);

} // namespace drill
