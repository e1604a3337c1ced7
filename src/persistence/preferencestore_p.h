// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

// What the preference store's own files share: its load's link to its thread, and how its
// callers are answered.
#include "preferencestore.h"

#include <QMutex>
#include <QWaitCondition>

namespace storeinternal {

inline void finish(QPromise<void> &promise, const QString &action,
                   const std::optional<preferencefile::Failure> &failure)
{
    if (failure)
        promise.setException(PreferenceError(action, *failure));
    promise.finish();
}

inline void finishAll(const std::vector<std::shared_ptr<QPromise<void>>> &promises,
                      const QString &action, const std::optional<preferencefile::Failure> &failure)
{
    for (const auto &promise : promises)
        finish(*promise, action, failure);
}

} // namespace storeinternal

// Links a load's thread to its store. The store may go while the thread still runs (quitting
// never waits for a read); then the thread finds no store and its answer is dropped.
struct PreferenceStore::LoadChannel
{
    QMutex mutex;
    PreferenceStore *store = nullptr;
    std::atomic_bool abandoned = false;
    // Whether the load under way has posted its answer to the store, for loadWithin().
    bool answered = false;
    QWaitCondition answer;
};
