// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>

class PreferenceStore;

// The learner's progress: one completion flag per lesson, kept for good in the preference store
// under "learning_completed_<lesson key>". Nothing ever clears a flag.
//
// Call from the user-interface thread; every future finishes on that thread. Flags are counted
// from memory, so a lesson completed a moment ago counts at once, before its write is on disk.
class ProgressTracker
{
public:
    explicit ProgressTracker(PreferenceStore &store) : m_store(&store) {}

    // Keeps the progress in another store from now on.
    void setStore(PreferenceStore &store) { m_store = &store; }

    // Sets the lesson's flag in memory at once; the future finishes when it is durably stored, or
    // fails with a PreferenceError (the lesson then still counts for the rest of this run). Any
    // key is stored, but only the four lesson keys are ever counted.
    QFuture<void> completeLesson(const QString &lessonKey);
    // How many of the four lessons are completed, 0 to 4.
    QFuture<int> getCompletedCount();
    // The keys of the completed lessons, in the order of lessonKeys().
    QFuture<QStringList> getCompletedLessons();
    // How many history sections are open: two, plus one per completed lesson (2 to 6).
    QFuture<int> getUnlockedHistorySections();
    // The sections open by what the store holds in memory now, without waiting for the file:
    // what it has loaded, if anything, and this run's own completions. For when the file cannot
    // be read, so that a lesson finished in this run still counts.
    int unlockedHistorySectionsInMemory() const;

    // The four lesson keys, in the order the tracker counts them.
    static QStringList lessonKeys();
    // The preference key that holds a lesson's flag.
    static QString flagKey(const QString &lessonKey);

private:
    PreferenceStore *m_store;
};
