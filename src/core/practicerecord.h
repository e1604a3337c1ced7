// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "drill.h"

#include <QList>
#include <QVariant>
#include <functional>
#include <optional>

// What practice remembers of each drill: how many questions were answered and how many right,
// the current and the best run of right answers, and the questions to practise again; and which
// question comes next.
namespace practice {

// At most this many questions wait to be practised again; the oldest goes first.
inline constexpr int kMissedLimit = 8;

// The four drills, in the order their records are kept.
inline constexpr Drill kDrills[] = {Drill::BinaryToDecimal, Drill::DecimalToBinary,
                                    Drill::TextToBinary, Drill::BinaryToText};

struct Record
{
    qint64 answered = 0;
    qint64 right = 0;
    qint64 streak = 0;
    qint64 best = 0;
    // Oldest first: numbers for the number drills, letters for the letter drills.
    QList<QVariant> missed;

    friend bool operator==(const Record &, const Record &) = default;
};

// A number from 0 up to, not including, the bound. Tests pass their own to be exact.
using Random = std::function<int(int bound)>;
// Numbers from a securely seeded generator.
Random freshRandom();

// One drill's practice: it picks each question, takes each verdict and keeps the record.
//
// A question answered wrongly joins the "to practise" list (the oldest dropped past
// kMissedLimit) and comes back after 2 to 4 other questions; when several are due the oldest goes
// first. It leaves the list once answered right. The rest are drawn at random. No question is
// asked twice in a row. Questions of a list read from the file come back from the third on.
class Session
{
public:
    Session(Drill drill, const Record &record, Random random = freshRandom());

    // The question to ask next. The first call gives the first question.
    QVariant next();
    // Takes the verdict on the question last asked. True when that question was on the list
    // and is now answered right.
    bool answer(bool right);

    // Asks this question instead of the one last given (a test's choice).
    void ask(const QVariant &question) { m_current = question; }
    // Takes over a record read later than the session began, as long as no answer was given:
    // its questions to practise come back from the third question of the session on. True if
    // it took over.
    bool restore(const Record &record);

    const Record &record() const { return m_record; }
    Drill drill() const { return m_drill; }
    // The question last asked.
    const QVariant &current() const { return m_current; }

private:
    struct Waiting
    {
        QVariant question;
        int othersToGo = 0; // questions to ask before this one is due
    };

    QVariant drawOther() const;
    void syncMissed();

    Drill m_drill;
    Record m_record;
    Random m_random;
    QList<Waiting> m_waiting; // oldest first
    QVariant m_current;
    int m_asked = 0;
    bool m_answered = false;
};

} // namespace practice
