// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "preferencefile.h"

#include <QException>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Why a load or a write of the preference file failed, carried by the failed future.
class PreferenceError : public QException
{
public:
    PreferenceError(QString action, preferencefile::Failure failure)
        : m_action(std::move(action)), m_failure(std::move(failure))
    {
    }

    // For developers: "Could not save <path>: <the system's reason>".
    QString message() const { return m_action + QLatin1Char(' ') + m_failure.message(); }
    const preferencefile::Failure &failure() const { return m_failure; }

    void raise() const override { throw *this; }
    PreferenceError *clone() const override { return new PreferenceError(*this); }

private:
    QString m_action;
    preferencefile::Failure m_failure;
};

// Tavorin's persistent key-value store: the preferences of the current user, kept in the
// per-user INI file (see preferencefile.h): booleans in [General], and texts and counts in any
// group, by "Group/key". A count is kept as this run's additions not yet saved, which a save adds
// to what the file holds then, so two Tavorins counting at once lose nothing.
//
// The first load() of a run reads the file once into memory, on a thread of its own; callers
// that come while it runs share it, and once it succeeded it is never repeated. Reads come from
// memory. setBool() changes memory at once and finishes its future when the value is durably on
// disk. Futures finish on the thread that owns the store, the user-interface thread.
//
// Every write stores all of this run's values, so a save that failed is made good by the next
// one that works, and writes waiting their turn fold into one; while the last save has failed,
// saveFailure() says why. While a load or a save has waited a second for another program's lock,
// isWaitingForLock() says so.
//
// The shared store goes when the application is about to quit, while events are still delivered:
// its last save lands or is logged. Quitting waits at most three seconds in all for a lock.
class PreferenceStore : public QObject
{
    Q_OBJECT

public:
    // A store on the file at path; an empty path means the user's own preference file.
    explicit PreferenceStore(const QString &path = {}, QObject *parent = nullptr);
    // Lets the writes under way finish, so that a completion made just before quitting lands,
    // and tries once more if the last one failed; what could not be saved is logged. Waits for a
    // lock three seconds at most in all. A load still running is left behind, to LoadThreads,
    // and its answer is dropped.
    ~PreferenceStore() override;

    // The store shared by the whole program, made on first use. User-interface thread only.
    static PreferenceStore &shared();
    // Points the shared store at another file and forgets the current one, as a restart of
    // Tavorin would. An empty path means the user's own preference file.
    static void resetShared(const QString &path = {});
    // Called with each shared store as it is made, and with null when resetShared() drops it,
    // so that the app can show what becomes of the learner's saves. One observer at a time.
    using SharedObserver = std::function<void(PreferenceStore *)>;
    static void observeShared(SharedObserver observer);

    QFuture<void> load();
    // Starts the load if none has run, and waits up to `patience` for it, answering its callers
    // at once when it comes in time. True when the file's values are in memory. For start-up,
    // which can spare a frame for them but must not wait on another program's lock.
    bool loadWithin(std::chrono::milliseconds patience);

    // The value in memory: this run's writes, else what was loaded. No value for a key that is
    // absent.
    std::optional<bool> boolValue(const QString &key) const;
    QFuture<void> setBool(const QString &key, bool value);

    // A text: this run's, else what was loaded or last saved.
    std::optional<QString> text(const QString &key) const;
    // A count: what was loaded or last saved, read by practice::readCount, plus this run's
    // additions not yet saved; a maximum never below this run's.
    qint64 count(const QString &key) const;
    // These change memory only; saveAgain() stores them.
    void setText(const QString &key, const QString &value);
    void addToCount(const QString &key, qint64 amount);
    void raiseCount(const QString &key, qint64 value);
    // Removes the group from memory now, and from the file at the next save, with this run's
    // unsaved changes to it: no later save writes them back.
    void clearGroup(const QString &group);
    // The same for one key, for a setting whose absence means the default: text() gives no value
    // from now on, and the next save removes the key from the file, even when another Tavorin
    // wrote it since. A later setText() sets it again; a key that is not there stays absent.
    void removeText(const QString &key);
    // How every save writes a group back (see preferencefile::Changes::tidy).
    using Tidy = std::function<QHash<QString, QString>(const QHash<QString, QString> &)>;
    void setTidy(const QString &group, Tidy tidy);

    // How long loads and saves started from now on wait for the file's lock while another
    // program holds it.
    void setLockPatience(preferencefile::LockPatience patience);

    // Why the newest save failed; unset while saves work.
    const std::optional<preferencefile::Failure> &saveFailure() const { return m_saveFailure; }
    // Saves this run's values once more, as a learner asks after a failed save.
    QFuture<void> saveAgain();

    // Whether a load or a save has been waiting a second or more for another program's lock.
    bool isWaitingForLock() const { return m_lockWaits > 0; }

    // The most quitting waits for a lock, in all.
    static constexpr std::chrono::seconds kLockPatienceOnQuit{3};

signals:
    void saveFailureChanged();
    void waitingForLockChanged();

private:
    enum class LoadState { NotLoaded, Loading, Loaded };
    struct LoadChannel;
    struct Outbox;
    using Waiters = std::vector<std::shared_ptr<QPromise<void>>>;

    // The lock patience of a load or a save from now on: bound by the quitting deadline, and
    // telling this store (through post) when the wait grows long.
    preferencefile::LockPatience patienceFor(std::function<void()> tellLongWait) const;
    void startWrite();
    void finishWrite(const preferencefile::WriteOutcome &outcome,
                     const preferencefile::Changes &written, const Waiters &waiters, bool waited);
    // Everything this run has to store.
    preferencefile::Changes changes() const;
    void finishLoad(const preferencefile::ReadOutcome &outcome, bool waited);
    void setLockWaits(int waits);
    void logOnce(const std::optional<preferencefile::Failure> &failure);

    QString m_path;
    preferencefile::LockPatience m_lockPatience;
    QHash<QString, bool> m_loaded;
    // This run's writes. They win over the loaded values.
    QHash<QString, bool> m_written;
    QHash<QString, QString> m_loadedTexts; // as loaded, then as each save left the file
    QHash<QString, QString> m_texts;
    QHash<QString, qint64> m_counts; // not saved yet
    QHash<QString, qint64> m_maxima;
    QStringList m_clearedGroups; // not saved yet
    QStringList m_removedKeys;   // not saved yet
    QHash<QString, Tidy> m_tidy;
    LoadState m_loadState = LoadState::NotLoaded;
    std::vector<std::shared_ptr<QPromise<void>>> m_loadWaiters;
    std::shared_ptr<LoadChannel> m_loadChannel;
    std::shared_ptr<Outbox> m_outbox;
    // Steady-clock ticks past which no wait for a lock goes on; near once quitting starts.
    std::shared_ptr<std::atomic<std::chrono::steady_clock::rep>> m_deadline;
    int m_lockWaits = 0;
    std::optional<preferencefile::Failure> m_saveFailure;
    std::optional<preferencefile::Failure> m_logged;
    // One thread: the writes of this store run one after another, in order.
    QThreadPool m_disk;
};
