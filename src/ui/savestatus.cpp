// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "savestatus.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>

SaveStatus *SaveStatus::instance()
{
    static QPointer<SaveStatus> status;
    if (!status)
        status = new SaveStatus(QCoreApplication::instance());
    return status;
}

SaveStatus *SaveStatus::create(QQmlEngine *, QJSEngine *engine)
{
    SaveStatus *status = instance();
    // Shared by every engine of the run and owned by the application, not by QML.
    QJSEngine::setObjectOwnership(status, QJSEngine::CppOwnership);
    Q_UNUSED(engine);
    return status;
}

QString SaveStatus::reason() const
{
    return m_failure ? m_failure->reason() : QString();
}

QString SaveStatus::message() const
{
    if (m_waiting)
        return tr("Tavorin is waiting for another program to release your progress file.");
    if (!m_failure)
        return {};
    //: %1 the reason, e.g. "the disk is full".
    return tr("Tavorin could not save your progress: %1. It will try again.")
        .arg(m_failure->reason());
}

void SaveStatus::show(const std::optional<preferencefile::Failure> &failure)
{
    if (m_failure == failure)
        return;
    m_failure = failure;
    emit changed();
}

void SaveStatus::setWaiting(bool waiting)
{
    if (m_waiting == waiting)
        return;
    m_waiting = waiting;
    emit changed();
}
