// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "practicerecord.h"

#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>

namespace practice {

namespace {

bool asksNumber(Drill drill)
{
    return drill == Drill::BinaryToDecimal || drill == Drill::DecimalToBinary;
}

// A question of the drill as it is stored, or nothing when the text is none.
std::optional<QVariant> readQuestion(Drill drill, QStringView text)
{
    if (!asksNumber(drill)) {
        if (text.size() == 1 && drill::alphabet.contains(text.front()))
            return QVariant(text.toString());
        return std::nullopt;
    }
    const bool digits = !text.isEmpty() && text.size() <= 3 &&
                        std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    const int number = digits ? text.toInt() : -1;
    if (number < 0 || number > 255)
        return std::nullopt;
    return QVariant(number);
}

} // namespace

QString drillName(Drill drill)
{
    switch (drill) {
    case Drill::BinaryToDecimal:
        return QStringLiteral("binary_to_decimal");
    case Drill::DecimalToBinary:
        return QStringLiteral("decimal_to_binary");
    case Drill::TextToBinary:
        return QStringLiteral("text_to_binary");
    case Drill::BinaryToText:
        return QStringLiteral("binary_to_text");
    }
    return {};
}

QString key(Drill drill, Field field)
{
    static const char *const names[] = {"answered", "right", "streak", "best", "missed"};
    return drillName(drill) + u'_' + QLatin1StringView(names[int(field)]);
}

qint64 readCount(const std::optional<QString> &stored)
{
    if (!stored)
        return 0;
    const QString text = stored->trimmed();
    const bool digits = !text.isEmpty() && text.size() <= 10 &&
                        std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    const qint64 count = digits ? text.toLongLong() : 0;
    return count <= kLargestCount ? count : 0;
}

QList<QVariant> readMissed(Drill drill, const std::optional<QString> &stored)
{
    QList<QVariant> missed;
    if (!stored)
        return missed;
    for (QStringView part : QStringView(*stored).split(u',')) {
        const auto question = readQuestion(drill, part.trimmed());
        if (question && !missed.contains(*question))
            missed.append(*question);
        if (missed.size() == kMissedLimit)
            break;
    }
    return missed;
}

QString writeMissed(const QList<QVariant> &missed)
{
    QStringList parts;
    for (const QVariant &question : missed)
        parts.append(question.toString());
    return parts.join(u',');
}

Record readRecord(Drill drill, const std::function<std::optional<QString>(const QString &)> &stored)
{
    Record record;
    record.answered = readCount(stored(key(drill, Field::Answered)));
    record.right = std::min(readCount(stored(key(drill, Field::Right))), record.answered);
    record.streak = readCount(stored(key(drill, Field::Streak)));
    record.best = std::max(readCount(stored(key(drill, Field::Best))), record.streak);
    record.missed = readMissed(drill, stored(key(drill, Field::Missed)));
    return record;
}

QHash<QString, QString> writeRecord(Drill drill, const Record &record)
{
    return {{key(drill, Field::Answered), QString::number(record.answered)},
            {key(drill, Field::Right), QString::number(record.right)},
            {key(drill, Field::Streak), QString::number(record.streak)},
            {key(drill, Field::Best), QString::number(record.best)},
            {key(drill, Field::Missed), writeMissed(record.missed)}};
}

QHash<QString, QString> tidied(const QHash<QString, QString> &group)
{
    const auto stored = [&group](const QString &key) -> std::optional<QString> {
        const auto found = group.constFind(key);
        return found == group.cend() ? std::nullopt : std::optional<QString>(*found);
    };
    QHash<QString, QString> values;
    for (const Drill drill : kDrills) {
        const QHash<QString, QString> record = writeRecord(drill, readRecord(drill, stored));
        for (auto it = record.cbegin(); it != record.cend(); ++it) {
            if (group.contains(it.key()) && group.value(it.key()) != it.value())
                values.insert(it.key(), it.value());
        }
    }
    return values;
}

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
    for (Waiting &waiting : m_waiting) {
        if (waiting.question != m_current)
            --waiting.othersToGo;
    }
    return m_current;
}

QVariant Session::drawOther() const
{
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
