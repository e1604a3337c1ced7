// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "practicerecord.h"

#include <QRandomGenerator>
#include <algorithm>

namespace practice {

// Runs one drill's cycle: next() picks a question, answer() scores it, and missed questions wait
// in m_waiting, oldest first, with a countdown. next() takes the first one due and otherwise draws
// at random. After each answer syncMissed() copies the waiting questions into the record without
// their countdowns, so restore() has to set these afresh. answer() judges m_current, so next() or
// ask() must come first.
Random freshRandom()
{
    return [generator = std::make_shared<QRandomGenerator>(QRandomGenerator::securelySeeded())](
               int bound) { return int(generator->bounded(bound)); };
}

Session::Session(Drill drill, const Record &record, Random random)
    : m_drill(drill), m_random(std::move(random))
{
    restore(record);
}

bool Session::restore(const Record &record)
{
    if (m_answered || record == m_record)
        return false;
    m_record = record;
    // Questions kept from an earlier run come back from the third question on.
    m_waiting.clear();
    // The count allows for questions already asked: 2 before the first, 1 after it, so either way
    // these fall due on the third.
    for (const QVariant &question : std::as_const(m_record.missed))
        m_waiting.append({question, std::max(0, 2 - m_asked)});
    return true;
}

QVariant Session::next()
{
    const auto due = std::find_if(m_waiting.begin(), m_waiting.end(), [this](const Waiting &w) {
        return w.othersToGo <= 0 && w.question != m_current;
    });
    m_current = due != m_waiting.end() ? due->question : drawOther();
    ++m_asked;
    // The chosen question does not count itself. A count of 2 reaches 0 after two others, so the
    // third call can return it.
    for (Waiting &waiting : m_waiting) {
        if (waiting.question != m_current)
            --waiting.othersToGo;
    }
    return m_current;
}

QVariant Session::drawOther() const
{
    // Ends only if the drill can draw something other than m_current.
    for (;;) {
        const QVariant question = drill::draw(m_drill, m_random);
        if (question != m_current)
            return question;
    }
}

bool Session::answer(bool right)
{
    m_answered = true;
    ++m_record.answered;
    m_record.streak = right ? m_record.streak + 1 : 0;
    m_record.right += right ? 1 : 0;
    m_record.best = std::max(m_record.best, m_record.streak);
    const auto listed = std::find_if(m_waiting.begin(), m_waiting.end(),
                                     [this](const Waiting &w) { return w.question == m_current; });
    const bool wasListed = listed != m_waiting.end();
    if (wasListed)
        m_waiting.erase(listed);
    if (!right) {
        // The wait is 2 + (0 to 2). As the old entry was erased above, a repeated miss becomes the
        // newest and is dropped last.
        m_waiting.append({m_current, 2 + m_random(3)});
        if (m_waiting.size() > kMissedLimit)
            m_waiting.removeFirst();
    }
    syncMissed();
    return right && wasListed;
}

void Session::syncMissed()
{
    m_record.missed.clear();
    for (const Waiting &waiting : std::as_const(m_waiting))
        m_record.missed.append(waiting.question);
}

} // namespace practice
