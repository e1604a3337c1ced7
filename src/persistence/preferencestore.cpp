// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "preferencestore.h"

#include "loadthreads.h"
#include "practicerecord.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QPointer>
#include <QWaitCondition>
#include <utility>

namespace {

QPointer<PreferenceStore> g_shared;
QString g_sharedPath;
PreferenceStore::SharedObserver g_sharedObserver;

void finish(QPromise<void> &promise, const QString &action,
            const std::optional<preferencefile::Failure> &failure)
{
    if (failure)
        promise.setException(PreferenceError(action, *failure));
    promise.finish();
}

// Removes the values of a group, by "Group/key", from a hash.
template<typename T> void dropGroup(QHash<QString, T> &values, const QString &group)
{
    values.removeIf(
        [prefix = group + u'/'](const auto &it) { return it.key().startsWith(prefix); });
}

} // namespace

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

// The values of the next write, and whom it answers. A write that has not started yet takes the
// newer values along, so saves made while the writer is busy fold into one. The counts added
// since the last write started wait here: each is handed to exactly one write, which gives it
// back if it fails, so no addition is written twice.
struct PreferenceStore::Outbox
{
    QMutex mutex;
    preferencefile::Changes changes;
    QHash<QString, qint64> counts;
    Waiters waiters;
    bool queued = false;
};

PreferenceStore::PreferenceStore(const QString &path, QObject *parent)
    : QObject(parent), m_path(path.isEmpty() ? preferencefile::defaultPath() : path),
      m_loadChannel(std::make_shared<LoadChannel>()), m_outbox(std::make_shared<Outbox>()),
      m_deadline(std::make_shared<std::atomic<std::chrono::steady_clock::rep>>(
          std::chrono::steady_clock::time_point::max().time_since_epoch().count()))
{
    m_loadChannel->store = this;
    m_disk.setMaxThreadCount(1);
}

PreferenceStore::~PreferenceStore()
{
    {
        const QMutexLocker locker(&m_loadChannel->mutex);
        m_loadChannel->store = nullptr;
    }
    m_loadChannel->abandoned = true;
    // Whoever still waits for the load is answered now, with what memory holds.
    for (const auto &promise : std::exchange(m_loadWaiters, {}))
        finish(*promise, QStringLiteral("Could not read"),
               preferencefile::Failure{preferencefile::Failure::Kind::Other, m_path,
                                       QStringLiteral("Tavorin quit before the file was read")});
    m_deadline->store(
        (std::chrono::steady_clock::now() + kLockPatienceOnQuit).time_since_epoch().count());
    m_disk.waitForDone();
    // Answer the callers whose writes have just finished, and log what failed.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // Once more on the way out: the fault may have been mended since.
    if (m_saveFailure)
        logOnce(preferencefile::write(m_path, changes(), patienceFor({})).failure);
}

PreferenceStore &PreferenceStore::shared()
{
    if (!g_shared) {
        QCoreApplication *app = QCoreApplication::instance();
        g_shared = new PreferenceStore(g_sharedPath, app);
        // Gone while the application still delivers events, so that the answer of the last
        // write reaches the store and a failure is logged.
        static QPointer<QCoreApplication> watched;
        if (app && watched != app) {
            watched = app;
            QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                             [] { resetShared(g_sharedPath); });
        }
        if (g_sharedObserver)
            g_sharedObserver(g_shared);
    }
    return *g_shared;
}

void PreferenceStore::resetShared(const QString &path)
{
    delete g_shared.data();
    g_sharedPath = path;
    if (g_sharedObserver)
        g_sharedObserver(nullptr);
}

void PreferenceStore::observeShared(SharedObserver observer)
{
    g_sharedObserver = std::move(observer);
    if (g_sharedObserver && g_shared)
        g_sharedObserver(g_shared);
}

preferencefile::LockPatience PreferenceStore::patienceFor(std::function<void()> tellLongWait) const
{
    preferencefile::LockPatience patience = m_lockPatience;
    patience.deadline = m_deadline;
    patience.onLongWait = std::move(tellLongWait);
    return patience;
}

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
            [channel = m_loadChannel, path = m_path, patience = patienceFor(tell), waited] {
                const preferencefile::ReadOutcome outcome =
                    preferencefile::read(path, channel->abandoned, patience);
                const QMutexLocker locker(&channel->mutex);
                if (PreferenceStore *store = channel->store) {
                    QMetaObject::invokeMethod(
                        store,
                        [store, outcome, told = waited->load()] {
                            store->finishLoad(outcome, told);
                        },
                        Qt::QueuedConnection);
                    channel->answered = true;
                    channel->answer.wakeAll();
                }
            });
    }
    return waiter->future();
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

void PreferenceStore::finishLoad(const preferencefile::ReadOutcome &outcome, bool waited)
{
    // A failed load is tried again by the next caller.
    const bool loaded = !outcome.failure;
    m_loadState = loaded ? LoadState::Loaded : LoadState::NotLoaded;
    if (loaded) {
        m_loaded = outcome.values;
        m_loadedTexts = outcome.texts;
        for (const QString &group : std::as_const(m_clearedGroups))
            dropGroup(m_loadedTexts, group);
        for (const QString &key : std::as_const(m_removedKeys))
            m_loadedTexts.remove(key);
    }
    if (waited)
        setLockWaits(m_lockWaits - 1);
    for (const auto &promise : std::exchange(m_loadWaiters, {}))
        finish(*promise, QStringLiteral("Could not read"), outcome.failure);
}

std::optional<bool> PreferenceStore::boolValue(const QString &key) const
{
    if (const auto it = m_written.constFind(key); it != m_written.cend())
        return *it;
    if (const auto it = m_loaded.constFind(key); it != m_loaded.cend())
        return *it;
    return std::nullopt;
}

QFuture<void> PreferenceStore::setBool(const QString &key, bool value)
{
    m_written.insert(key, value);
    return saveAgain();
}

std::optional<QString> PreferenceStore::text(const QString &key) const
{
    if (const auto it = m_texts.constFind(key); it != m_texts.cend())
        return *it;
    if (const auto it = m_loadedTexts.constFind(key); it != m_loadedTexts.cend())
        return *it;
    return std::nullopt;
}

qint64 PreferenceStore::count(const QString &key) const
{
    const qint64 stored = practice::readCount(text(key));
    return std::max(stored + m_counts.value(key), m_maxima.value(key));
}

void PreferenceStore::setText(const QString &key, const QString &value)
{
    m_texts.insert(key, value);
}

void PreferenceStore::addToCount(const QString &key, qint64 amount)
{
    m_counts[key] += amount;
    const QMutexLocker locker(&m_outbox->mutex);
    m_outbox->counts[key] += amount;
}

void PreferenceStore::raiseCount(const QString &key, qint64 value)
{
    m_maxima[key] = std::max(m_maxima.value(key), value);
}

void PreferenceStore::clearGroup(const QString &group)
{
    for (auto *values : {&m_texts, &m_loadedTexts})
        dropGroup(*values, group);
    dropGroup(m_counts, group);
    {
        const QMutexLocker locker(&m_outbox->mutex);
        dropGroup(m_outbox->counts, group);
    }
    dropGroup(m_maxima, group);
    m_clearedGroups.append(group);
}

void PreferenceStore::removeText(const QString &key)
{
    for (auto *values : {&m_texts, &m_loadedTexts})
        values->remove(key);
    m_counts.remove(key);
    {
        const QMutexLocker locker(&m_outbox->mutex);
        m_outbox->counts.remove(key);
    }
    m_maxima.remove(key);
    // The file drops the key before this run's values are set, so a later setText() wins.
    m_removedKeys.append(key);
}

void PreferenceStore::setTidy(const QString &group, Tidy tidy)
{
    m_tidy.insert(group, std::move(tidy));
}

preferencefile::Changes PreferenceStore::changes() const
{
    preferencefile::Changes changes;
    changes.flags = m_written;
    changes.texts = m_texts;
    {
        const QMutexLocker locker(&m_outbox->mutex);
        changes.counts = m_outbox->counts;
    }
    changes.maxima = m_maxima;
    changes.clearedGroups = m_clearedGroups;
    changes.removedKeys = m_removedKeys;
    changes.tidy = m_tidy;
    return changes;
}

QFuture<void> PreferenceStore::saveAgain()
{
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    preferencefile::Changes next = changes();
    const QMutexLocker locker(&m_outbox->mutex);
    m_outbox->changes = std::move(next);
    m_outbox->waiters.push_back(done);
    if (!std::exchange(m_outbox->queued, true))
        startWrite();
    return done->future();
}

void PreferenceStore::startWrite()
{
    const auto waited = std::make_shared<std::atomic_bool>(false);
    const preferencefile::LockPatience patience = patienceFor([this, waited] {
        *waited = true;
        QMetaObject::invokeMethod(
            this, [this] { setLockWaits(m_lockWaits + 1); }, Qt::QueuedConnection);
    });
    // The store outlives its writes: its destructor waits for them.
    m_disk.start([this, outbox = m_outbox, path = m_path, patience, waited] {
        preferencefile::Changes changes;
        Waiters waiters;
        {
            const QMutexLocker locker(&outbox->mutex);
            changes = std::exchange(outbox->changes, {});
            changes.counts = std::exchange(outbox->counts, {});
            waiters = std::exchange(outbox->waiters, {});
            outbox->queued = false;
        }
        const preferencefile::WriteOutcome outcome = preferencefile::write(path, changes, patience);
        QMetaObject::invokeMethod(
            this,
            [this, outcome, changes, waiters, told = waited->load()] {
                finishWrite(outcome, changes, waiters, told);
            },
            Qt::QueuedConnection);
    });
}

void PreferenceStore::finishWrite(const preferencefile::WriteOutcome &outcome,
                                  const preferencefile::Changes &written, const Waiters &waiters,
                                  bool waited)
{
    if (waited)
        setLockWaits(m_lockWaits - 1);
    if (outcome.failure) {
        // The next write carries these additions, unless their group was cleared since.
        const QMutexLocker locker(&m_outbox->mutex);
        for (auto it = written.counts.cbegin(); it != written.counts.cend(); ++it) {
            if (m_counts.contains(it.key()))
                m_outbox->counts[it.key()] += it.value();
        }
    } else {
        // What this write added is in the file now, and so is what others wrote.
        for (auto it = written.counts.cbegin(); it != written.counts.cend(); ++it) {
            if (m_counts.contains(it.key()) && (m_counts[it.key()] -= it.value()) == 0)
                m_counts.remove(it.key());
        }
        for (const QString &group : written.clearedGroups)
            m_clearedGroups.removeOne(group);
        for (const QString &key : written.removedKeys)
            m_removedKeys.removeOne(key);
        m_loadedTexts = outcome.texts;
        // A removal made while this write ran is not in the file yet.
        for (const QString &key : std::as_const(m_removedKeys))
            m_loadedTexts.remove(key);
    }
    logOnce(outcome.failure);
    if (m_saveFailure != outcome.failure) {
        m_saveFailure = outcome.failure;
        emit saveFailureChanged();
    }
    for (const auto &promise : waiters)
        finish(*promise, QStringLiteral("Could not save"), outcome.failure);
}

void PreferenceStore::setLockWaits(int waits)
{
    const bool wasWaiting = isWaitingForLock();
    m_lockWaits = waits;
    if (wasWaiting != isWaitingForLock())
        emit waitingForLockChanged();
}

void PreferenceStore::setLockPatience(preferencefile::LockPatience patience)
{
    m_lockPatience = std::move(patience);
}

void PreferenceStore::logOnce(const std::optional<preferencefile::Failure> &failure)
{
    if (failure && failure != m_logged)
        qWarning().noquote() << "Could not save the progress:" << failure->message();
    m_logged = failure;
}
