// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "preferencestore.h"

#include "preferencestore_p.h"

#include <QCoreApplication>
#include <QMutex>
#include <utility>

using namespace storeinternal;

namespace {

using preferencefile::Change;

// The largest tick count the steady clock can hold, so the std::min() in limitLockWaits() picks a
// real end over it.
constexpr auto kNoDeadline =
    std::chrono::steady_clock::time_point::max().time_since_epoch().count();

} // namespace

// The outcome of the save under way, handed from the disk's thread to the store's.
struct PreferenceStore::SaveAnswer
{
    QMutex mutex;
    // Emptied by takeSaveAnswer(), so each answer is handled once; a call that finds nothing here
    // changes nothing.
    std::optional<preferencefile::WriteOutcome> outcome;
    bool waited = false;
};

PreferenceStore::PreferenceStore(const QString &path, QObject *parent)
    : QObject(parent), m_path(path.isEmpty() ? preferencefile::defaultPath() : path),
      m_loadChannel(std::make_shared<LoadChannel>()), m_saveAnswer(std::make_shared<SaveAnswer>()),
      m_deadline(std::make_shared<std::atomic<std::chrono::steady_clock::rep>>(kNoDeadline))
{
    m_loadChannel->store = this;
    m_disk.setMaxThreadCount(1);
}

PreferenceStore::~PreferenceStore()
{
    {
        // Waits while another thread holds the mutex to use the pointer; whoever locks it
        // afterwards reads null.
        const QMutexLocker locker(&m_loadChannel->mutex);
        m_loadChannel->store = nullptr;
    }
    m_loadChannel->abandoned = true;
    // Whoever still waits for the load is answered now, with what memory holds.
    finishAll(std::exchange(m_loadWaiters, {}), QStringLiteral("Could not read"),
              preferencefile::Failure{preferencefile::Failure::Kind::Other, m_path,
                                      QStringLiteral("Tavorin quit before the file was read")});
    // Must come before the loop below: the running save shares this deadline, and the saves after
    // it draw on the same three seconds instead of getting three each.
    limitLockWaits(true);
    // The save under way, and the one asked for after it, land or fail; their callers are
    // answered and what failed is logged.
    // Taken here, not through the event queue: the application may be gone already.
    while (m_saving) {
        // One pass may not be enough, since taking an answer can start the next save. With save A
        // running and B asked for, the first pass answers A and starts B, the second answers B and
        // leaves m_saving false.
        m_disk.waitForDone();
        takeSaveAnswer();
    }
    // What no save has carried yet, a failed one's changes included: once more on the way out.
    if (!m_pending.isEmpty()) {
        const preferencefile::Save last{m_pending, m_tidy};
        // Told whatever was told before: these changes are lost now.
        if (const auto failure = preferencefile::write(m_path, last, patienceFor({})).failure)
            qWarning().noquote() << "Could not save the progress before quitting:"
                                 << failure->message();
    }
}

preferencefile::LockPatience PreferenceStore::patienceFor(std::function<void()> tellLongWait) const
{
    preferencefile::LockPatience patience = m_lockPatience;
    // The pointer is shared, not the value, so a later limitLockWaits() also reaches a wait that
    // has already begun.
    patience.deadline = m_deadline;
    patience.onLongWait = std::move(tellLongWait);
    return patience;
}

std::optional<QString> PreferenceStore::text(const QString &key) const
{
    const std::optional<QString> value = m_view.value(key);
    return value ? std::optional<QString>(preferencefile::textOf(*value)) : std::nullopt;
}

std::optional<bool> PreferenceStore::boolValue(const QString &key) const
{
    const std::optional<QString> value = m_view.value(key);
    return value ? std::optional<bool>(preferencefile::readsAsTrue(*value)) : std::nullopt;
}

void PreferenceStore::change(const Change &change)
{
    m_pending.append(change);
    // Applying just the newest change gives the same view as rebuildView() would, because
    // m_pending is applied last and this change is its last entry.
    preferencefile::ChangeList one;
    one.append(change);
    one.applyTo(m_view);
}

void PreferenceStore::setText(const QString &key, const QString &value)
{
    change({Change::Kind::Set, key, value});
}

QFuture<void> PreferenceStore::setBool(const QString &key, bool value)
{
    setText(key, value ? QStringLiteral("true") : QStringLiteral("false"));
    return saveAgain();
}

void PreferenceStore::removeText(const QString &key)
{
    change({Change::Kind::Remove, key, {}});
}

void PreferenceStore::clearGroup(const QString &group)
{
    change({Change::Kind::ClearGroup, group, {}});
}

void PreferenceStore::setTidy(const QString &group, preferencefile::Tidy tidy)
{
    m_tidy.insert(group, std::move(tidy));
}

QFuture<void> PreferenceStore::saveAgain()
{
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    // Queued before startSave(), which takes everything in m_nextWaiters; a promise added after it
    // would wait for another save. While a save runs, the promise stays here until finishSave()
    // starts the next one.
    m_nextWaiters.push_back(done);
    if (!m_saving)
        startSave();
    return done->future();
}

void PreferenceStore::startSave()
{
    // Changes and waiters move together, so each waiter is answered by a save that carries the
    // changes made before it asked. What is changed from here on collects in the emptied
    // m_pending.
    m_inFlight = std::exchange(m_pending, {});
    m_saveWaiters = std::exchange(m_nextWaiters, {});
    setSaving(true);
    const auto waited = std::make_shared<std::atomic_bool>(false);
    const preferencefile::LockPatience patience = patienceFor([this, waited] {
        *waited = true;
        // Posted rather than called, so that m_lockWaits is touched on the store's thread alone.
        // The flag set above tells finishSave() that there is a count to take back.
        QMetaObject::invokeMethod(
            this, [this] { setLockWaits(m_lockWaits + 1); }, Qt::QueuedConnection);
    });
    // The store outlives its saves: its destructor waits for them.
    m_disk.start([this, answer = m_saveAnswer, save = preferencefile::Save{m_inFlight, m_tidy},
                  path = m_path, patience, waited] {
        const preferencefile::WriteOutcome outcome = preferencefile::write(path, save, patience);
        {
            const QMutexLocker locker(&answer->mutex);
            answer->outcome = outcome;
            answer->waited = waited->load();
        }
        // The answer must be stored before this is posted. A long wait posted its increment to the
        // same queue earlier, so that is handled before the decrement in finishSave().
        QMetaObject::invokeMethod(this, &PreferenceStore::takeSaveAnswer, Qt::QueuedConnection);
    });
}

void PreferenceStore::takeSaveAnswer()
{
    std::optional<preferencefile::WriteOutcome> outcome;
    bool waited = false;
    {
        // Held just for the hand-over: finishSave() runs signal handlers and waiters'
        // continuations and may start a save whose thread locks this same mutex.
        const QMutexLocker locker(&m_saveAnswer->mutex);
        outcome = std::exchange(m_saveAnswer->outcome, std::nullopt);
        waited = m_saveAnswer->waited;
    }
    if (outcome)
        finishSave(*outcome, waited);
}

void PreferenceStore::finishSave(const preferencefile::WriteOutcome &outcome, bool waited)
{
    if (waited)
        setLockWaits(m_lockWaits - 1);
    // A failure needs no rebuild of the view, since prepending keeps the order. If the failed save
    // set a key to 1 and a pending change sets it to 2, the list now holds 1, then 2, and memory
    // still shows 2.
    if (outcome.failure) {
        // Not on disk: the next save carries these changes first.
        m_pending.prepend(std::exchange(m_inFlight, {}));
    } else {
        // On disk, with whatever others wrote: the file's values as the save left them.
        m_inFlight = {};
        ++m_landed;
        if (m_loadState != LoadState::Loaded) {
            m_loadState = LoadState::Loaded;
            finishAll(std::exchange(m_loadWaiters, {}), {}, std::nullopt);
        }
        setFileValues(outcome.values);
        setReadProblem(std::nullopt, {});
    }
    logOnce(outcome.failure);
    // Stored before the signal, so a handler that asks saveFailure() gets the new state. Two equal
    // failures in a row emit once.
    if (m_saveFailure != outcome.failure) {
        m_saveFailure = outcome.failure;
        emit saveFailureChanged();
    }
    // Set aside first, because startSave() overwrites m_saveWaiters with the waiters of the next
    // save.
    const Waiters answered = std::exchange(m_saveWaiters, {});
    if (!m_nextWaiters.empty())
        startSave();
    else
        setSaving(false);
    // Answered last: a continuation may run inside this call and ask for another save, and by then
    // m_saving and both waiter lists are settled.
    finishAll(answered, QStringLiteral("Could not save"), outcome.failure);
}

void PreferenceStore::setFileValues(const QHash<QString, QString> &values)
{
    // Starts from an empty document, so a key that is gone from the file does not linger in
    // memory.
    m_file = {};
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_file.setValue(it.key(), it.value());
    rebuildView();
}

void PreferenceStore::rebuildView()
{
    // Oldest layer first: the file, then what the running save carries, then what came after it.
    // With 1 in the file, 2 in flight and 3 pending, the view holds 3.
    m_view = m_file;
    m_inFlight.applyTo(m_view);
    m_pending.applyTo(m_view);
}

void PreferenceStore::setReadProblem(const std::optional<preferencefile::Failure> &problem,
                                     const QString &keptAside)
{
    if (m_readProblem == problem && m_keptAside == keptAside)
        return;
    m_readProblem = problem;
    m_keptAside = keptAside;
    emit readProblemChanged();
}

void PreferenceStore::setLockWaits(int waits)
{
    // A count, because a load and a save can wait at the same time; the signal goes out when it
    // crosses between zero and one, not at every step.
    const bool wasWaiting = isWaitingForLock();
    m_lockWaits = waits;
    if (wasWaiting != isWaitingForLock())
        emit waitingForLockChanged();
}

void PreferenceStore::setSaving(bool saving)
{
    if (std::exchange(m_saving, saving) != saving)
        emit savingChanged();
}

void PreferenceStore::setLockPatience(preferencefile::LockPatience patience)
{
    m_lockPatience = std::move(patience);
}

void PreferenceStore::limitLockWaits(bool limited)
{
    const auto end = std::chrono::steady_clock::now() + kLockPatienceOnQuit;
    // Limiting twice never extends the wait: limited at second 0 and again at second 2, the end
    // stays at second 3. Lifting the limit restores the endless deadline.
    m_deadline->store(limited ? std::min(m_deadline->load(), end.time_since_epoch().count())
                              : kNoDeadline);
}

void PreferenceStore::logOnce(const std::optional<preferencefile::Failure> &failure)
{
    if (failure && failure != m_logged)
        qWarning().noquote() << "Could not save the progress:" << failure->message();
    // Also cleared by a success, so the same failure is logged again if it returns after a save
    // that landed.
    m_logged = failure;
}
