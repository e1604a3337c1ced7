// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "progresstracker.h"

#include "preferencestore.h"

#include <QPointer>

namespace {

// Two sections of the history are open before any lesson is done.
constexpr int kSectionsOpenFromTheStart = 2;

QStringList completedIn(const PreferenceStore &store)
{
    QStringList completed;
    for (const QString &key : ProgressTracker::lessonKeys()) {
        if (store.boolValue(ProgressTracker::flagKey(key)).value_or(false))
            completed.append(key);
    }
    return completed;
}

} // namespace

QFuture<void> ProgressTracker::completeLesson(const QString &lessonKey)
{
    // The first call of a run loads the store; the write itself merges into whatever the file
    // holds, so it need not wait for that load (nor fail with it).
    m_store->load();
    return m_store->setBool(flagKey(lessonKey), true);
}

QFuture<int> ProgressTracker::getCompletedCount()
{
    return getCompletedLessons().then(
        [](const QStringList &completed) { return int(completed.size()); });
}

QFuture<QStringList> ProgressTracker::getCompletedLessons()
{
    return m_store->load().then([store = QPointer<PreferenceStore>(m_store)] {
        return store ? completedIn(*store) : QStringList();
    });
}

QFuture<int> ProgressTracker::getUnlockedHistorySections()
{
    return getCompletedCount().then(
        [](int completed) { return kSectionsOpenFromTheStart + completed; });
}

int ProgressTracker::unlockedHistorySectionsInMemory() const
{
    return kSectionsOpenFromTheStart + int(completedIn(*m_store).size());
}

QStringList ProgressTracker::lessonKeys()
{
    return {QStringLiteral("binary_to_decimal"), QStringLiteral("binary_to_text"),
            QStringLiteral("decimal_to_binary"), QStringLiteral("text_to_binary")};
}

QString ProgressTracker::flagKey(const QString &lessonKey)
{
    return QStringLiteral("learning_completed_") + lessonKey;
}
