// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "learningmenustate.h"

#include "progresstracker.h"
#include "services.h"

// Reads the finished lessons on creation and on each refresh(), and announces them only when the
// list differs.
LearningMenuState::LearningMenuState(QObject *parent) : QObject(parent)
{
    connect(&m_read, &QFutureWatcher<QStringList>::finished, this, [this] {
        // A cancelled or failed read also finishes, but without a result; the last known list is
        // then kept.
        if (m_read.future().isValid() && m_read.future().resultCount() > 0 &&
            m_read.result() != m_finished) {
            m_finished = m_read.result();
            emit progressChanged();
        }
    });
    refresh();
}

void LearningMenuState::refresh()
{
    m_read.setFuture(tavorin::Services::current().progress().getCompletedLessons());
}
