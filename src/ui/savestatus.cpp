// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "savestatus.h"

#include <QCoreApplication>
#include <QFileInfo>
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
    QStringList sentences;
    if (m_readProblem && !m_keptAside.isEmpty())
        //: %1 the reason, e.g. "the progress file has grown too large"; %2 the name of the copy.
        sentences << tr("Tavorin could not read your progress: %1. It was kept as %2.")
                         .arg(m_readProblem->reason(), QFileInfo(m_keptAside).fileName());
    else if (m_readProblem)
        //: %1 the reason, e.g. "the file could not be read".
        sentences << tr("Tavorin could not read your progress: %1.").arg(m_readProblem->reason());
    // A file that could not be read cannot be saved either: the reason is told once.
    if (m_readProblem && m_failure &&
        m_readProblem->kind != preferencefile::Failure::Kind::TooLarge)
        sentences.clear();
    if (m_failure)
        //: %1 the reason, e.g. "the disk is full".
        sentences << tr("Tavorin could not save your progress: %1. It will try again.")
                         .arg(m_failure->reason());
    return sentences.join(u' ');
}

void SaveStatus::showReadProblem(const std::optional<preferencefile::Failure> &problem,
                                 const QString &keptAside)
{
    if (m_readProblem == problem && m_keptAside == keptAside)
        return;
    m_readProblem = problem;
    m_keptAside = keptAside;
    emit changed();
}

void SaveStatus::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    emit changed();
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
