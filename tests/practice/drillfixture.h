// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "drill.h"
#include "drillstate.h"

#include <QVariant>
#include <memory>

namespace tavorin::test {

// A drill's state asking the given question: a number for the number drills, a letter for the
// letter drills, set the way the screen tests set it.
inline std::unique_ptr<DrillState> drillAsking(Drill kind, const QVariant &question)
{
    std::unique_ptr<DrillState> state;
    switch (kind) {
    case Drill::BinaryToDecimal:
        state = std::make_unique<BinaryToDecimalDrillState>();
        break;
    case Drill::DecimalToBinary:
        state = std::make_unique<DecimalToBinaryDrillState>();
        break;
    case Drill::TextToBinary:
        state = std::make_unique<TextToBinaryDrillState>();
        break;
    case Drill::BinaryToText:
        state = std::make_unique<BinaryToTextDrillState>();
        break;
    }
    state->setProperty(drill::asksNumber(kind) ? "currentNumber" : "currentLetter", question);
    return state;
}

// Asks the question, answers it as a learner does, right or wrong, checks the answer and moves on
// to the next question.
inline void answerRightOrWrong(DrillState &state, Drill kind, const QVariant &question, bool right)
{
    state.setProperty(drill::asksNumber(kind) ? "currentNumber" : "currentLetter", question);
    // A wrong answer is the right answer to a neighbouring question: 12 for 13, "a" for "A".
    const QString letter = question.toString();
    const QVariant other =
        drill::asksNumber(kind)
            ? QVariant(question.toInt() ^ 1)
            : QVariant(letter == letter.toLower() ? letter.toUpper() : letter.toLower());
    state.setAnswer(drill::correctAnswer(kind, right ? question : other));
    state.checkAnswer();
    state.nextQuestion();
}

} // namespace tavorin::test
