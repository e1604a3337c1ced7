// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "historypagestate.h"

#include "preferencestore.h"
#include "progresstracker.h"
#include "services.h"

#include <QPointer>

// Presents the history sections as list rows and keeps count of how many are open. loadProgress()
// hands a future to m_progress, whose finished signal, connected here before a future is set,
// brings the count to applyProgress(). While the store waits for a lock, the in-memory count takes
// the same path first. The row data, the progress text and the locked message are all worked out
// from that one count.
HistoryPageState::HistoryPageState(QObject *parent) : QAbstractListModel(parent)
{
    connect(&m_progress, &QFutureWatcherBase::finished, this,
            [this] { applyProgress(m_progress.result()); });
}

void HistoryPageState::loadProgress()
{
    // While the load waits for another program's lock, the lessons finished in this run count
    // already; the file's answer follows when it comes.
    tavorin::Services &services = tavorin::Services::current();
    const QPointer<PreferenceStore> store = &services.store();
    ProgressTracker &progress = services.progress();
    connect(store, &PreferenceStore::waitingForLockChanged, this, [this, store, &progress] {
        // Once a count has been applied m_loading is false, so a later change of the lock cannot
        // put the in-memory count over the file's.
        if (m_loading && store && store->isWaitingForLock())
            applyProgress(progress.unlockedHistorySectionsInMemory());
    });
    // When the file cannot be read, the lessons finished in this run still count.
    const auto inMemory = [&progress] { return progress.unlockedHistorySectionsInMemory(); };
    // Both handlers turn a read without an answer into a normal int, so result() in the finished
    // handler has a value to take.
    m_progress.setFuture(
        progress.getUnlockedHistorySections().onFailed(inMemory).onCanceled(inMemory));
}

void HistoryPageState::applyProgress(int unlockedSections)
{
    const bool changed = unlockedSections != m_unlockedSections;
    m_unlockedSections = unlockedSections;
    m_loading = false;
    if (changed && !m_sections.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {UnlockedRole});
    // Sent even when the count is unchanged, because the loading property shares this signal and
    // may just have turned false.
    emit progressChanged();
}

QString HistoryPageState::progressText() const
{
    return tr("%1 of %2 sections unlocked")
        .arg(qMin(m_unlockedSections, sectionCount()))
        .arg(sectionCount());
}

HistorySection HistoryPageState::section(int index) const
{
    return m_sections.value(index);
}

bool HistoryPageState::isUnlocked(int index) const
{
    return index < m_unlockedSections;
}

QString HistoryPageState::lockedMessage(int index) const
{
    // Positions count from 0, hence the + 1: with 2 sections open, position 3 needs 3 - 2 + 1 = 2
    // more lessons.
    const int needed = index - m_unlockedSections + 1;
    return tr("Complete %n more learning section(s) to unlock this section!\n\nHead to the "
              "Learning area and finish a lesson to earn your next unlock.",
              nullptr, needed);
}

int HistoryPageState::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : sectionCount();
}

QVariant HistoryPageState::data(const QModelIndex &index, int role) const
{
    // Turns away invalid, foreign and child indexes, so at() below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const HistorySection &section = m_sections.at(index.row());
    switch (role) {
    case TitleRole:
        return section.title();
    case IconRole:
        return section.icon();
    case SectionNumberRole:
        return index.row() + 1;
    case UnlockedRole:
        return isUnlocked(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryPageState::roleNames() const
{
    return {{TitleRole, "title"},
            {IconRole, "icon"},
            {SectionNumberRole, "sectionNumber"},
            {UnlockedRole, "unlocked"}};
}
