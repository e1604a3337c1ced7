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
// per-user INI file (see preferencefile.h), by "Group/key" ([General] keys by their own name).
//
// Memory holds what the file held when it was last read or saved, with this run's changes not
// yet on disk applied over it. A save carries those changes, never a snapshot: each is merged
// into what the file holds at that moment (see changes.h), so another Tavorin's values are kept,
// and lands exactly once: once the new file has its name the changes are done; a save that fails
// before gives them back, in order, to the next one.
//
// The first load() of a run reads the file once into memory, on a thread of its own; callers
// that come while it runs share it, and once it succeeded it is never repeated. A load that could
// not read the file, or found it too large and set it aside, says so in readProblem() at once;
// that stays until a save lands. Saves run one at a time; saves asked for while one runs fold
// into the next. While the last save has failed, saveFailure() says why. While a load or a save
// has waited a second for another program's lock, isWaitingForLock() says so. Futures finish on
// the thread that owns the store, the user-interface thread.
//
// The app makes one store, in main(), on the learner's own file; tests make their own on files of
// theirs. Quitting waits at most three seconds in all for a lock: the last save lands or is
// logged.
class PreferenceStore : public QObject
{
    Q_OBJECT

public:
    // A store on the file at path; an empty path means the user's own preference file.
    explicit PreferenceStore(const QString &path = {}, QObject *parent = nullptr);
    // Lets the save under way finish and saves what is left, so that a change made just before
    // quitting lands; what could not be saved is logged. Waits for a lock three seconds at most
    // in all. A load still running is left behind, to LoadThreads, and its answer is dropped.
    ~PreferenceStore() override;

    QFuture<void> load();
    // Reads the file anew, as a screen that shows what another Tavorin may have changed since
    // asks; memory keeps what it holds until the answer comes.
    QFuture<void> reload();
    // Starts the load if none has run, and waits up to `patience` for it, answering its callers
    // at once when it comes in time. True when the file's values are in memory. For start-up,
    // which can spare a frame for them but must not wait on another program's lock.
    bool loadWithin(std::chrono::milliseconds patience);

    // A value as memory holds it: no value for a key that is absent.
    std::optional<QString> text(const QString &key) const;
    // A value of [General] read as a flag, as QSettings reads it.
    std::optional<bool> boolValue(const QString &key) const;

    // These change memory at once; saveAgain() stores them (setBool() saves at once).
    void change(const preferencefile::Change &change);
    void setText(const QString &key, const QString &value);
    QFuture<void> setBool(const QString &key, bool value);
    // Removes the key: the next save removes it from the file, even when another Tavorin wrote
    // it since. A later setText() sets it again.
    void removeText(const QString &key);
    // Removes the group: changes to it made before and not saved yet are dropped with it, and no
    // save under way brings a value back.
    void clearGroup(const QString &group);
    // How every save writes a damaged value of the group back (see preferencefile::Tidy).
    void setTidy(const QString &group, preferencefile::Tidy tidy);

    // How long loads and saves started from now on wait for the file's lock while another
    // program holds it.
    void setLockPatience(preferencefile::LockPatience patience);
    // While limited, no wait for the lock, the one under way included, goes on past three seconds
    // from the call: for closing the window, which waits for the last save.
    void limitLockWaits(bool limited);

    // Why the newest save failed; unset while saves work.
    const std::optional<preferencefile::Failure> &saveFailure() const { return m_saveFailure; }
    // Why the file could not be read, or was found too large; unset once a save has landed.
    const std::optional<preferencefile::Failure> &readProblem() const { return m_readProblem; }
    // Where the file found too large to read was kept, if it could be.
    QString keptAside() const { return m_keptAside; }
    // Saves this run's changes not on disk yet, as a learner asks after a failed save.
    QFuture<void> saveAgain();

    // Whether a save is under way.
    bool isSaving() const { return m_saving; }
    // Whether a load or a save has been waiting a second or more for another program's lock.
    bool isWaitingForLock() const { return m_lockWaits > 0; }

    // The most quitting waits for a lock, in all.
    static constexpr std::chrono::seconds kLockPatienceOnQuit{3};

signals:
    void saveFailureChanged();
    void readProblemChanged();
    void waitingForLockChanged();
    void savingChanged();

private:
    enum class LoadState { NotLoaded, Loading, Loaded };
    struct LoadChannel;
    struct SaveAnswer;
    using Waiters = std::vector<std::shared_ptr<QPromise<void>>>;

    // The lock patience of a load or a save from now on: bound by the quitting deadline, and
    // telling this store (through post) when the wait grows long.
    preferencefile::LockPatience patienceFor(std::function<void()> tellLongWait) const;
    void startSave();
    // Takes the answer of the save under way, if it has come.
    void takeSaveAnswer();
    void finishSave(const preferencefile::WriteOutcome &outcome, bool waited);
    void finishLoad(const preferencefile::ReadOutcome &outcome, bool waited, int landedBefore);
    // Memory from the file's values and the changes not on disk.
    void rebuildView();
    void setFileValues(const QHash<QString, QString> &values);
    void setReadProblem(const std::optional<preferencefile::Failure> &problem,
                        const QString &keptAside);
    void setLockWaits(int waits);
    void setSaving(bool saving);
    void logOnce(const std::optional<preferencefile::Failure> &failure);

    QString m_path;
    preferencefile::LockPatience m_lockPatience;
    preferencefile::IniDocument m_file;    // as last read or saved
    preferencefile::ChangeList m_pending;  // not handed to a save yet
    preferencefile::ChangeList m_inFlight; // with the save under way
    preferencefile::IniDocument m_view;    // m_file with m_inFlight and m_pending applied
    QHash<QString, preferencefile::Tidy> m_tidy;
    int m_landed = 0; // saves landed in this run
    LoadState m_loadState = LoadState::NotLoaded;
    Waiters m_loadWaiters;
    std::shared_ptr<LoadChannel> m_loadChannel;
    Waiters m_saveWaiters; // of the save under way
    Waiters m_nextWaiters; // of the save that follows it
    bool m_saving = false;
    std::shared_ptr<SaveAnswer> m_saveAnswer;
    // Steady-clock ticks past which no wait for a lock goes on; near once quitting starts.
    std::shared_ptr<std::atomic<std::chrono::steady_clock::rep>> m_deadline;
    int m_lockWaits = 0;
    std::optional<preferencefile::Failure> m_saveFailure;
    std::optional<preferencefile::Failure> m_readProblem;
    QString m_keptAside;
    std::optional<preferencefile::Failure> m_logged;
    // One thread: the saves of this store run one after another, in order.
    QThreadPool m_disk;
};
