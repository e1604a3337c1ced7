// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

// The owner of the threads that load the preference file. A load may wait long: for another
// Tavorin's lock, or in open() on a pipe at the lock's place. Quitting never waits long for a
// read, so the threads are not joined; each holds by value or by shared_ptr everything it uses.
// When the owner goes it abandons its loads and waits a short, bounded time for them to end,
// so that a load under way ends before the statics it may use are destroyed; one still stuck
// is left behind, and when it wakes it finds its load abandoned and ends without another step.
class LoadThreads
{
public:
    explicit LoadThreads(std::chrono::milliseconds patienceOnExit);
    // Abandons every load still running and waits up to the patience for them to end.
    ~LoadThreads();
    LoadThreads(const LoadThreads &) = delete;
    LoadThreads &operator=(const LoadThreads &) = delete;

    // The owner of the preference stores' loads. Made on the first load and destroyed at exit,
    // before the statics made earlier: Qt's own, and those of the preference file's code.
    static LoadThreads &shared();

    // Runs the job on a thread of its own. abandoned is the job's signal to give up: whoever
    // shares it may set it (a store that goes), and the owner sets it when it goes.
    void start(std::shared_ptr<std::atomic_bool> abandoned, std::function<void()> job);

    // How many of the jobs have not ended yet.
    int running() const;

private:
    struct Running;

    std::shared_ptr<Running> m_running;
    std::chrono::milliseconds m_patienceOnExit;
};
