/*
 * Answers reads from two maps in memory and sends file work through a one-thread pool. Each job
 * works on copies taken on the store's thread, and its result comes back there as a queued call,
 * so the maps and the load state need no lock. Callers of load() wait in a shared list, while each
 * setBool() has a promise of its own.
 */
#include "preferencestore.h"

#include "preferencefile.h"

#include <QCoreApplication>
#include <QPointer>
#include <utility>

namespace {

// Becomes null by itself when the application object deletes the store as its child.
QPointer<PreferenceStore> g_shared;
QString g_sharedPath;

QString resolved(const QString &path)
{
    return path.isEmpty() ? preferencefile::defaultPath() : path;
}

void finish(QPromise<void> &promise, const QString &error)
{
    // The exception must go in before finish(), since a finished promise accepts nothing more.
    if (!error.isEmpty())
        promise.setException(PreferenceError(error));
    promise.finish();
}

} // namespace

PreferenceStore::PreferenceStore(const QString &path, QObject *parent)
    : QObject(parent), m_path(path)
{
    m_disk.setMaxThreadCount(1);
}

PreferenceStore::~PreferenceStore()
{
    // A job posts its result before it ends, so after this wait every result is queued and can be
    // delivered while the members still exist.
    m_disk.waitForDone();
    // Answer the callers whose disk work has just finished.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

PreferenceStore &PreferenceStore::shared()
{
    if (!g_shared)
        g_shared = new PreferenceStore(g_sharedPath, QCoreApplication::instance());
    return *g_shared;
}

void PreferenceStore::resetShared(const QString &path)
{
    // The destructor waits for the old store's writes, so they land in the old file before the
    // path changes.
    delete g_shared.data();
    g_sharedPath = path;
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
        onDisk([path = m_path] { return preferencefile::read(resolved(path)); },
               [this](const preferencefile::ReadOutcome &outcome) {
                   // A failed load is tried again by the next caller.
                   const bool loaded = outcome.error.isEmpty();
                   // Set before the waiters are answered, so that a continuation calling load()
                   // sees the new state.
                   m_loadState = loaded ? LoadState::Loaded : LoadState::NotLoaded;
                   if (loaded)
                       m_loaded = outcome.values;
                   // The list is emptied before it is walked: a waiter that calls load() again
                   // joins a fresh list, not the one in the loop.
                   for (const auto &promise : std::exchange(m_loadWaiters, {}))
                       finish(*promise, outcome.error);
               });
    }
    return waiter->future();
}

std::optional<bool> PreferenceStore::boolValue(const QString &key) const
{
    // Written values are looked up first, so a load that ends after setBool() cannot bring back an
    // older value.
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
    onDisk([path = m_path,
            values = m_written] { return preferencefile::write(resolved(path), values); },
           [done](const preferencefile::WriteOutcome &outcome) { finish(*done, outcome.error); });
    return done->future();
}
