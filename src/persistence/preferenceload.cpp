// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

// The preference store's load: one read of the file a run, on a thread of its own, that quitting
// never waits for; see preferencestore.h.
#include "loadthreads.h"
#include "preferencestore.h"
#include "preferencestore_p.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

using namespace storeinternal;

QFuture<void> PreferenceStore::load()
{
    if (m_loadState == LoadState::Loaded)
        return QtFuture::makeReadyFuture();
    auto waiter = std::make_shared<QPromise<void>>();
    waiter->start();
    m_loadWaiters.push_back(waiter);
    if (m_loadState == LoadState::NotLoaded) {
        m_loadState = LoadState::Loading;
        {
            const QMutexLocker locker(&m_loadChannel->mutex);
            m_loadChannel->answered = false;
        }
        const auto waited = std::make_shared<std::atomic_bool>(false);
        // Runs on the load's thread: tells the store, if it is still there, that the load waits.
        auto tell = [channel = m_loadChannel, waited] {
            const QMutexLocker locker(&channel->mutex);
            if (PreferenceStore *store = channel->store) {
                *waited = true;
                QMetaObject::invokeMethod(
                    store, [store] { store->setLockWaits(store->m_lockWaits + 1); },
                    Qt::QueuedConnection);
            }
        };
        // A thread of its own, not the writer's: a write waits for a load on quitting, which
        // never waits for a read. The thread holds the channel, the path and the patience.
        LoadThreads::shared().start(
            std::shared_ptr<std::atomic_bool>(m_loadChannel, &m_loadChannel->abandoned),
            [channel = m_loadChannel, path = m_path, patience = patienceFor(tell), waited,
             landed = m_landed] {
                const preferencefile::ReadOutcome outcome =
                    preferencefile::read(path, channel->abandoned, patience);
                const QMutexLocker locker(&channel->mutex);
                if (PreferenceStore *store = channel->store) {
                    QMetaObject::invokeMethod(
                        store,
                        [store, outcome, told = waited->load(), landed] {
                            store->finishLoad(outcome, told, landed);
                        },
                        Qt::QueuedConnection);
                    channel->answered = true;
                    channel->answer.wakeAll();
                }
            });
    }
    return waiter->future();
}

QFuture<void> PreferenceStore::reload()
{
    if (m_loadState == LoadState::Loaded)
        m_loadState = LoadState::NotLoaded;
    return load();
}

bool PreferenceStore::loadWithin(std::chrono::milliseconds patience)
{
    load();
    if (m_loadState == LoadState::Loaded)
        return true;
    {
        const QDeadlineTimer deadline(patience);
        const QMutexLocker locker(&m_loadChannel->mutex);
        while (!m_loadChannel->answered) {
            if (!m_loadChannel->answer.wait(&m_loadChannel->mutex, deadline))
                break;
        }
    }
    // The answer waits among this thread's events: take it now, and only it and the store's own.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return m_loadState == LoadState::Loaded;
}

void PreferenceStore::finishLoad(const preferencefile::ReadOutcome &outcome, bool waited,
                                 int landedBefore)
{
    if (waited)
        setLockWaits(m_lockWaits - 1);
    // A failed load is tried again by the next caller.
    if (m_loadState == LoadState::Loading)
        m_loadState = outcome.failure ? LoadState::NotLoaded : LoadState::Loaded;
    // A save that landed since the load began knows the file better: it read it later, under
    // the lock, and its changes are in it.
    if (!outcome.failure && m_landed == landedBefore)
        setFileValues(outcome.values);
    if (m_landed == landedBefore)
        setReadProblem(outcome.failure ? outcome.failure : outcome.problem, outcome.keptAside);
    finishAll(std::exchange(m_loadWaiters, {}), QStringLiteral("Could not read"), outcome.failure);
}
