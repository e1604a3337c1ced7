// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "services.h"

#include <QtGlobal>

namespace tavorin {

namespace {

// Tracks which Services object current() returns: the first one made claims the pointer, and later
// ones leave it alone.
Services *g_current = nullptr;

} // namespace

Services::Services(PreferenceStore &store)
    : m_store(&store), m_progress(store), m_practice(store), m_saveStatus(store), m_language(store)
{
    if (!g_current)
        g_current = this;
    m_language.start();
}

Services::~Services()
{
    // Only the holder clears the pointer; another instance still alive does not take its place.
    if (g_current == this)
        g_current = nullptr;
}

void Services::useStore(PreferenceStore &store)
{
    m_store = &store;
    m_progress.setStore(store);
    m_practice.setStore(store);
    m_saveStatus.setStore(store);
    m_language.setStore(store);
}

Services &Services::current()
{
    // qFatal() ends the program, so null is never dereferenced below.
    if (!g_current)
        qFatal("Tavorin's services are used before main() made them");
    return *g_current;
}

} // namespace tavorin
