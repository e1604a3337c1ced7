#include "preferencestore.h"

#include "loadthreads.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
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

} // namespace

// Links a load's thread to its store. The store may go while the thread still runs (quitting
// never waits for a read); then the thread finds no store and its answer is dropped.
struct PreferenceStore::LoadChannel
{
    QMutex mutex;
    PreferenceStore *store = nullptr;
    std::atomic_bool abandoned = false;
};

PreferenceStore::PreferenceStore(const QString &path, QObject *parent)
    : QObject(parent), m_path(path.isEmpty() ? preferencefile::defaultPath() : path),
      m_loadChannel(std::make_shared<LoadChannel>())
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
    m_disk.waitForDone();
    // Answer the callers whose writes have just finished.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // Once more on the way out: the fault may have been mended since.
    if (m_saveFailure)
        logOnce(preferencefile::write(m_path, m_written, m_lockPatience).failure);
}

PreferenceStore &PreferenceStore::shared()
{
    if (!g_shared) {
        g_shared = new PreferenceStore(g_sharedPath, QCoreApplication::instance());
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

template<typename Job, typename Deliver> void PreferenceStore::onDisk(Job job, Deliver deliver)
{
    m_disk.start([this, job, deliver] {
        auto result = job();
        QMetaObject::invokeMethod(
            this, [deliver, result] { deliver(result); }, Qt::QueuedConnection);
    });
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
        // A thread of its own, not the writer's: a write waits for a load on quitting, which
        // never waits for a read. The thread holds the channel, the path and the patience.
        LoadThreads::shared().start(
            std::shared_ptr<std::atomic_bool>(m_loadChannel, &m_loadChannel->abandoned),
            [channel = m_loadChannel, path = m_path, patience = m_lockPatience] {
                const preferencefile::ReadOutcome outcome =
                    preferencefile::read(path, channel->abandoned, patience);
                const QMutexLocker locker(&channel->mutex);
                if (PreferenceStore *store = channel->store) {
                    QMetaObject::invokeMethod(
                        store, [store, outcome] { store->finishLoad(outcome); },
                        Qt::QueuedConnection);
                }
            });
    }
    return waiter->future();
}

void PreferenceStore::finishLoad(const preferencefile::ReadOutcome &outcome)
{
    // A failed load is tried again by the next caller.
    const bool loaded = !outcome.failure;
    m_loadState = loaded ? LoadState::Loaded : LoadState::NotLoaded;
    if (loaded)
        m_loaded = outcome.values;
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
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    onDisk([path = m_path, values = m_written,
            patience = m_lockPatience] { return preferencefile::write(path, values, patience); },
           [this, done](const preferencefile::WriteOutcome &outcome) {
               logOnce(outcome.failure);
               if (m_saveFailure != outcome.failure) {
                   m_saveFailure = outcome.failure;
                   emit saveFailureChanged();
               }
               finish(*done, QStringLiteral("Could not save"), outcome.failure);
           });
    return done->future();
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
