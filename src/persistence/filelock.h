// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "failure.h"

#include <QLockFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace preferencefile {

// How long a load or a save waits for the file's lock while another program holds it.
struct LockPatience
{
    // Another Tavorin holds the lock for the few milliseconds of its own write, a slow disk for a
    // few seconds; QLockFile breaks a lock left by a program that died.
    std::chrono::milliseconds limit = std::chrono::minutes(1);
    // When set, no wait goes on past this moment of std::chrono::steady_clock (its count of
    // ticks): quitting brings it near. Shared with whoever may move it while a wait runs.
    std::shared_ptr<const std::atomic<std::chrono::steady_clock::rep>> deadline;
    // Once a wait has lasted this long, onLongWait is called, once, on the waiting thread: the
    // learner is told that Tavorin waits.
    std::chrono::milliseconds tellAfter = std::chrono::seconds(1);
    std::function<void()> onLongWait;
    // Called on the waiting thread each time the lock is found held, before the pause that
    // follows; tests use it to see that a load or a save waits. Held by value by the waiter.
    std::function<void()> onHeld;
};

// A lock file that names no live process is stale once its time is this far from now, in the
// past or in the future: a live Tavorin writes its process id into a new lock within
// milliseconds, and keeps its lock flocked while it holds it, so a stale one is never a live one.
constexpr std::chrono::milliseconds kLockIsStaleAfter = std::chrono::seconds(2);

// The lock beside the preference file, "Tavorin.conf.lock": a process id and a flock, as
// QLockFile makes it, so that Tavorins of every version exclude each other.
class FileLock
{
public:
    enum class Outcome {
        Locked,
        Busy,      // another program held it past the patience
        Refused,   // the lock file cannot be made (see failure())
        Blocked,   // something other than a regular file is at the lock's place
        Abandoned, // the caller gave up
    };

    explicit FileLock(const QString &filePath);

    // Takes the lock, waiting with a back-off while another program holds it. Anything but a
    // regular file at the lock's place is refused at once: QLockFile would wait on a pipe there
    // for ever.
    Outcome take(const LockPatience &patience, const std::atomic_bool *abandoned = nullptr);

    // Why the lock could not be had, for an outcome other than Locked.
    Failure failure(Outcome outcome) const;

private:
    QString m_path;
    QLockFile m_lock;
};

} // namespace preferencefile
