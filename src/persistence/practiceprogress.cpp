// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "practiceprogress.h"

#include "preferencestore.h"

namespace {

QString storeKey(Drill drill, practice::Field field)
{
    return practice::kGroup + u'/' + practice::key(drill, field);
}

PreferenceStore &store()
{
    PreferenceStore &shared = PreferenceStore::shared();
    shared.setTidy(practice::kGroup, practice::tidied);
    return shared;
}

} // namespace

QFuture<void> PracticeProgress::load()
{
    return store().load();
}

practice::Record PracticeProgress::record(Drill drill)
{
    using practice::Field;
    const PreferenceStore &shared = store();
    return practice::readRecord(drill, [&shared](const QString &key) -> std::optional<QString> {
        const QString full = practice::kGroup + u'/' + key;
        // The counts carry this run's answers not saved yet.
        if (key.endsWith(QLatin1StringView("_answered")) ||
            key.endsWith(QLatin1StringView("_right")) || key.endsWith(QLatin1StringView("_best")))
            return QString::number(shared.count(full));
        return shared.text(full);
    });
}

bool PracticeProgress::hasRecord()
{
    for (const Drill drill : practice::kDrills) {
        const practice::Record record = PracticeProgress::record(drill);
        if (record.answered > 0 || !record.missed.isEmpty() || record.best > 0)
            return true;
    }
    return false;
}

QFuture<void> PracticeProgress::recordAnswer(Drill drill, const practice::Record &before,
                                             const practice::Record &after)
{
    using practice::Field;
    PreferenceStore &shared = store();
    shared.addToCount(storeKey(drill, Field::Answered), after.answered - before.answered);
    shared.addToCount(storeKey(drill, Field::Right), after.right - before.right);
    shared.raiseCount(storeKey(drill, Field::Best), after.best);
    shared.setText(storeKey(drill, Field::Streak), QString::number(after.streak));
    shared.setText(storeKey(drill, Field::Missed), practice::writeMissed(after.missed));
    return shared.saveAgain();
}

QFuture<void> PracticeProgress::reset()
{
    PreferenceStore &shared = store();
    shared.clearGroup(practice::kGroup);
    return shared.saveAgain();
}
