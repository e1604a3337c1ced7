// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "drill.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// What the feedback panel says about the learner's own wrong answer: the answer shown beside the
// value or code it stands for, with the digits that differ from the right answer marked, and the
// common slip the answer fits, if any.
struct AnswerReview
{
    // "Your answer: ..."
    QString line;
    // Positions in `line` of the marked digits, in ascending order.
    QList<int> marked;
    // One sentence naming the slip; empty when the answer fits none.
    QString slip;
    // The line as a screen reader says it, in one go: binary numbers digit by digit, letters with
    // their case, then which of the learner's digits differ, counted from 1 at the left: "Your
    // answer: 5 = 0 0 0 0 0 1 0 1, digit 5 differs".
    QString spoken;
    // The slip as said.
    QString spokenSlip;

    // Where the learner's answer stands in `line`: the words of the sentence around it may be
    // read in either direction, while the answer is one left-to-right run.
    qsizetype answerAt = 0;
    qsizetype answerSize = 0;

    // The sentence's words before and after the answer: "Your answer: " and "" in English.
    QString lead() const { return line.left(answerAt); }
    QString tail() const { return line.mid(answerAt + answerSize); }
    // The answer cut where the marking starts or stops: plain, marked, plain, ... always starting
    // with a plain piece (empty when the answer starts marked).
    QStringList runs() const;

    bool operator==(const AnswerReview &) const = default;
};

// Reviews `answer`, the filtered text that was judged wrong, to `question`: the number (0 to 255)
// of a number drill or the letter (A-Z, a-z) of a letter drill.
AnswerReview reviewAnswer(Drill drill, const QVariant &question, const QString &answer);
