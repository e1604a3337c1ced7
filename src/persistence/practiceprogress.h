// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "drill.h"
#include "practicerecord.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class PreferenceStore;

// How the practice record is kept: in the [Practice] group of the preference file, as
// "<drill>_<field>", e.g. "binary_to_decimal_answered=42" and "binary_to_decimal_missed=13,200,7".
namespace practice {

inline constexpr QLatin1StringView kGroup("Practice");
// A stored count above this was not written by Tavorin, and counts as 0.
inline constexpr qint64 kLargestCount = 1'000'000'000;
enum class Field { Answered, Right, Streak, Best, Missed };

// "binary_to_decimal", "decimal_to_binary", "text_to_binary" or "binary_to_text".
QString drillName(Drill drill);
// The key of a field of a drill within the group, e.g. "binary_to_decimal_answered".
QString key(Drill drill, Field field);

// A stored list of questions to practise: its first kMissedLimit valid, distinct questions of
// the drill. Numbers are written in decimal, letters as themselves, comma-separated.
QList<QVariant> readMissed(Drill drill, const std::optional<QString> &stored);
QString writeMissed(const QList<QVariant> &missed);

// A drill's record from the stored texts of the group (by key): a count that is missing or not a
// whole number up to kLargestCount reads as 0; `right` no more than `answered`, `best` no less
// than `streak`.
Record readRecord(Drill drill,
                  const std::function<std::optional<QString>(const QString &)> &stored);
// The fields of the group, by key, whose stored value is damaged (it does not read as it is
// written), as Tavorin reads them. A sound value stays, whoever wrote it; other keys too.
QHash<QString, QString> tidied(const QHash<QString, QString> &group);

} // namespace practice

// The learner's practice record, one per drill, kept in the preference store. Call from the
// user-interface thread.
//
// An answer is saved as changes: its counts added to what the file holds then, the best raised,
// this drill's streak and list of questions to practise set, since this run answered the drill.
// Resetting clears the group; answers not saved before it are dropped with it.
class PracticeProgress : public QObject
{
    Q_OBJECT

public:
    explicit PracticeProgress(PreferenceStore &store, QObject *parent = nullptr);

    // Keeps the record in another store from now on.
    void setStore(PreferenceStore &store);

    // Reads the store anew (another Tavorin may have answered or reset since); the records read
    // from memory are complete once it finishes.
    QFuture<void> load();
    // The drill's record as memory holds it now.
    practice::Record record(Drill drill) const;
    // Whether any drill has a record to reset.
    bool hasRecord() const;

    // Stores the record after one more answer: `before` is the record the answer changed.
    QFuture<void> recordAnswer(Drill drill, const practice::Record &before,
                               const practice::Record &after);
    // Clears the record of all four drills, and only that.
    QFuture<void> reset();

private:
    PreferenceStore *m_store;
};
