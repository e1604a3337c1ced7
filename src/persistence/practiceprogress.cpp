// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "practiceprogress.h"

#include "preferencestore.h"

#include <QStringList>
#include <algorithm>

namespace practice {

namespace {

// Turns each drill's counts and missed questions into texts of one preference group and back.
// Reading goes from record() through readRecord(), which corrects what does not fit in the result
// without touching the store. Saving hands the store changes and texts first and then asks it to
// save. The tidy function that setStore() registers uses the same readers, so a repaired text is
// what reading already made of the damaged one. The class keeps no records of its own, only a
// pointer to the store.
constexpr const char *kFieldNames[] = {"answered", "right", "streak", "best", "missed"};

qint64 readCount(const std::optional<QString> &stored)
{
    return preferencefile::readWholeNumber(stored, kLargestCount);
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
    // The field's number is the index into kFieldNames, so both must keep the same order. These
    // names are also what is in learners' files: a changed name would no longer find the values
    // stored under the old one.
    return drillName(drill) + u'_' + QLatin1StringView(kFieldNames[int(field)]);
}

QList<QVariant> readMissed(Drill drill, const std::optional<QString> &stored)
{
    QList<QVariant> missed;
    if (!stored)
        return missed;
    for (QStringView part : QStringView(*stored).split(u',')) {
        const auto question = drill::questionFrom(drill, part.trimmed());
        if (question && !missed.contains(*question))
            missed.append(*question);
        // Checked after each part, so the list cannot pass the limit and the rest of a long text
        // is not examined.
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
    // `answered` is read first because it bounds `right`: 3 answered and 5 right reads as 3 right.
    // Likewise a streak of 4 with a best of 2 reads as a best of 4.
    record.right = std::min(readCount(stored(key(drill, Field::Right))), record.answered);
    record.streak = readCount(stored(key(drill, Field::Streak)));
    record.best = std::max(readCount(stored(key(drill, Field::Best))), record.streak);
    record.missed = readMissed(drill, stored(key(drill, Field::Missed)));
    return record;
}

QHash<QString, QString> tidied(const QHash<QString, QString> &group)
{
    QHash<QString, QString> values;
    for (const Drill drill : kDrills) {
        for (const Field field : {Field::Answered, Field::Right, Field::Streak, Field::Best}) {
            const QString name = key(drill, field);
            if (const auto found = group.constFind(name); found != group.cend()) {
                // A text is sound when reading and writing it gives it back unchanged. Each count
                // is judged alone, so a `right` above `answered` is not repaired here, only
                // limited in readRecord().
                const QString sound = QString::number(readCount(*found));
                if (*found != sound)
                    values.insert(name, sound);
            }
        }
        const QString name = key(drill, Field::Missed);
        if (const auto found = group.constFind(name); found != group.cend()) {
            // "13, 200" comes back as "13,200", so the spaced text is replaced.
            const QString sound = writeMissed(readMissed(drill, *found));
            if (*found != sound)
                values.insert(name, sound);
        }
    }
    return values;
}

} // namespace practice

namespace {

using preferencefile::Change;

QString storeKey(Drill drill, practice::Field field)
{
    return practice::kGroup + u'/' + practice::key(drill, field);
}

} // namespace

PracticeProgress::PracticeProgress(PreferenceStore &store, QObject *parent) : QObject(parent)
{
    setStore(store);
}

void PracticeProgress::setStore(PreferenceStore &store)
{
    // The store is not owned and must live as long as it is used here. Each store needs the tidy
    // function set on it, which is why the constructor comes through here too.
    m_store = &store;
    m_store->setTidy(practice::kGroup, practice::tidied);
}

QFuture<void> PracticeProgress::load()
{
    return m_store->reload();
}

practice::Record PracticeProgress::record(Drill drill) const
{
    return practice::readRecord(
        drill, [this](const QString &key) { return m_store->text(practice::kGroup + u'/' + key); });
}

bool PracticeProgress::hasRecord() const
{
    for (const Drill drill : practice::kDrills) {
        // The qualified name is needed: the local `record` hides the method from its own
        // initialiser.
        const practice::Record record = PracticeProgress::record(drill);
        // `right` and `streak` need no test, since readRecord() keeps them within `answered` and
        // `best`.
        if (record.answered > 0 || !record.missed.isEmpty() || record.best > 0)
            return true;
    }
    return false;
}

QFuture<void> PracticeProgress::recordAnswer(Drill drill, const practice::Record &before,
                                             const practice::Record &after)
{
    using practice::Field;
    using Kind = Change::Kind;
    const qint64 largest = practice::kLargestCount;
    // The difference is passed, not the total, so that answers from another run survive: if this
    // one goes from 42 to 43 while the file holds 50, it becomes 51, not 43.
    m_store->change({Kind::Add,
                     storeKey(drill, Field::Answered),
                     {},
                     after.answered - before.answered,
                     largest});
    m_store->change(
        {Kind::Add, storeKey(drill, Field::Right), {}, after.right - before.right, largest});
    // The best is a maximum and not a sum, so the whole value is passed and not a difference.
    m_store->change({Kind::Raise, storeKey(drill, Field::Best), {}, after.best, largest});
    // The streak and the list are this run's own: only the run that answered the drill writes
    // them.
    m_store->setText(storeKey(drill, Field::Streak), QString::number(after.streak));
    m_store->setText(storeKey(drill, Field::Missed), practice::writeMissed(after.missed));
    // Asked for once, after all five changes have been handed over.
    return m_store->saveAgain();
}

QFuture<void> PracticeProgress::reset()
{
    m_store->clearGroup(practice::kGroup);
    return m_store->saveAgain();
}
