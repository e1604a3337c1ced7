// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "savestatus.h"

#include "preferencestore.h"
#include "services.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJSEngine>

// Mirrors the state of one preference store for QML and words it as a notice for the learner.
// State comes in through setStore(), first as a snapshot and then through signals, and each setter
// emits changed() only when its value differs from the kept one. Requests go the other way, from
// tryAgain() and finishForClosing() to the store.
SaveStatus::SaveStatus(PreferenceStore &store, QObject *parent) : QObject(parent)
{
    setStore(store);
}

void SaveStatus::setStore(PreferenceStore &store)
{
    // Without this, the store followed before could still overwrite the state shown for the new
    // one.
    for (const QMetaObject::Connection &connection : std::as_const(m_following))
        disconnect(connection);
    m_store = &store;
    // The signals report only later changes, so the present state is read here once.
    show(store.saveFailure());
    setWaiting(store.isWaitingForLock());
    setSaving(store.isSaving());
    showReadProblem(store.readProblem(), store.keptAside());
    // The lambdas hold a plain pointer; it cannot dangle in a call, since Qt drops these
    // connections when the store, their sender, is destroyed.
    PreferenceStore *followed = &store;
    m_following = {
        connect(followed, &PreferenceStore::saveFailureChanged, this,
                [this, followed] { show(followed->saveFailure()); }),
        connect(followed, &PreferenceStore::waitingForLockChanged, this,
                [this, followed] { setWaiting(followed->isWaitingForLock()); }),
        connect(followed, &PreferenceStore::savingChanged, this,
                [this, followed] { setSaving(followed->isSaving()); }),
        connect(
            followed, &PreferenceStore::readProblemChanged, this,
            [this, followed] { showReadProblem(followed->readProblem(), followed->keptAside()); }),
    };
}

SaveStatus *SaveStatus::create(QQmlEngine *, QJSEngine *)
{
    SaveStatus *status = &tavorin::Services::current().saveStatus();
    // Shared by every engine of the run and owned by the services, not by QML.
    QJSEngine::setObjectOwnership(status, QJSEngine::CppOwnership);
    return status;
}

void SaveStatus::tryAgain()
{
    if (!m_store)
        return;
    // Lifts the limit that finishForClosing() may have set; done before saveAgain() so that the
    // new save starts without it.
    m_store->limitLockWaits(false);
    m_store->saveAgain();
}

void SaveStatus::finishForClosing()
{
    if (m_store)
        m_store->limitLockWaits(true);
}

QString SaveStatus::reason() const
{
    return m_failure ? m_failure->reason() : QString();
}

QString SaveStatus::message() const
{
    // Waiting hides both a read problem and a failed save until the lock wait ends.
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
    // With a save failure, a TooLarge read problem gives two sentences, the reading one first; a
    // read problem of another kind leaves only this one.
    if (m_failure)
        //: %1 the reason, e.g. "the disk is full".
        sentences << tr("Tavorin could not save your progress: %1. It will try again.")
                         .arg(m_failure->reason());
    return sentences.join(u' ');
}

void SaveStatus::showReadProblem(const std::optional<preferencefile::Failure> &problem,
                                 const QString &keptAside)
{
    // Both values are compared, so a new copy name alone also refreshes the message.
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
