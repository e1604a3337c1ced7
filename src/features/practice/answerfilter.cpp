// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "answerfilter.h"

// Switches between digits and letters. Text already in the field isn't touched here: changed() is
// QValidator's signal that the rules are new, so the field can validate again.
void AnswerFilter::setAccepts(Accepts accepts)
{
    if (m_accepts == accepts)
        return;
    m_accepts = accepts;
    emit acceptsChanged();
    emit changed();
}

bool AnswerFilter::keeps(QChar c) const
{
    const char16_t u = c.unicode();
    if (m_accepts == Digits)
        return u >= u'0' && u <= u'9';
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

QValidator::State AnswerFilter::validate(QString &input, int &pos) const
{
    QString kept;
    kept.reserve(input.size());
    int keptPos = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (!keeps(input.at(i)))
            continue;
        kept.append(input.at(i));
        // Only kept characters before the cursor count: "1a2" with the cursor at 3 gives 2.
        if (i < pos)
            ++keptPos;
    }
    // The newest characters stand just before the cursor: over the cap, those go first.
    const int excess = int(kept.size()) - drill::maxAnswerLength;
    if (excess > 0) {
        // "123456789" with the cursor at 5 has one too many: from is 4, so the 5 goes and the
        // cursor lands on 4. With the cursor at 0 the surplus goes from the front.
        const int from = qBound(0, keptPos - excess, drill::maxAnswerLength);
        kept.remove(from, excess);
        keptPos = from;
    }
    input = kept;
    pos = keptPos;
    return Acceptable;
}
