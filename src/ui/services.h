// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "language.h"
#include "practiceprogress.h"
#include "progresstracker.h"
#include "savestatus.h"

class PreferenceStore;

namespace tavorin {

// What Tavorin keeps of the learner and shows of it, made once for a run: main() makes them on the
// learner's own store, a test on a store of its own. QML's singletons (SaveStatus, Language) and
// the screens' states reach them through current().
class Services
{
public:
    // The services on the store; they speak the system's language until the learner's choice is
    // read (Language::restoreChoice). The first services made are current() until they go.
    explicit Services(PreferenceStore &store);
    ~Services();
    Services(const Services &) = delete;
    Services &operator=(const Services &) = delete;

    // Points every service at another store, as a restart of Tavorin on that file would see it.
    void useStore(PreferenceStore &store);

    PreferenceStore &store() const { return *m_store; }
    ProgressTracker &progress() { return m_progress; }
    PracticeProgress &practice() { return m_practice; }
    SaveStatus &saveStatus() { return m_saveStatus; }
    Language &language() { return m_language; }

    // The services of this run. Only while some exist.
    static Services &current();

private:
    PreferenceStore *m_store;
    ProgressTracker m_progress;
    PracticeProgress m_practice;
    SaveStatus m_saveStatus;
    Language m_language;
};

} // namespace tavorin
