// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "loadthreads.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Shared by the owner and its threads, so that a thread left behind outlives the owner safely.
struct LoadThreads::Running
{
    std::mutex mutex;
    std::condition_variable ended;
    std::vector<std::shared_ptr<std::atomic_bool>> abandoned; // one per job still running
};

LoadThreads::LoadThreads(std::chrono::milliseconds patienceOnExit)
    : m_running(std::make_shared<Running>()), m_patienceOnExit(patienceOnExit)
{
}

LoadThreads::~LoadThreads()
{
    std::unique_lock lock(m_running->mutex);
    for (const auto &abandoned : m_running->abandoned)
        *abandoned = true;
    m_running->ended.wait_for(lock, m_patienceOnExit,
                              [running = m_running.get()] { return running->abandoned.empty(); });
}

LoadThreads &LoadThreads::shared()
{
    // Long enough for a load that looks at the lock again (every 50 ms at most) or is reading
    // the file to end; short enough that nobody notices the wait on quitting.
    static LoadThreads threads(std::chrono::milliseconds(250));
    return threads;
}

void LoadThreads::start(std::shared_ptr<std::atomic_bool> abandoned, std::function<void()> job)
{
    {
        const std::lock_guard lock(m_running->mutex);
        m_running->abandoned.push_back(abandoned);
    }
    std::thread([running = m_running, abandoned, job = std::move(job)] {
        job();
        const std::lock_guard lock(running->mutex);
        running->abandoned.erase(
            std::find(running->abandoned.begin(), running->abandoned.end(), abandoned));
        running->ended.notify_all();
    }).detach();
}

int LoadThreads::running() const
{
    const std::lock_guard lock(m_running->mutex);
    return int(m_running->abandoned.size());
}
