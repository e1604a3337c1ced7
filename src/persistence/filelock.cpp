// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "filelock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace preferencefile {

namespace {

// Waiters pause for a random part of a pause that doubles up to this, so that several of them
// do not keep meeting at the lock, nor sleep long while it is free.
constexpr int kLongestLockPauseMs = 50;

bool isOddThing(const QString &lockPath)
{
    struct stat info = {};
    // lstat looks at a link itself, so even a link to a regular file counts as odd. Nothing at the
    // path is not odd: the lock file is then still to be made.
    return ::lstat(QFile::encodeName(lockPath).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

bool pastDeadline(const LockPatience &patience)
{
    // The deadline is loaded anew at each call, so one moved during a wait counts from the next
    // round on; a null one sets no limit.
    return patience.deadline &&
           std::chrono::steady_clock::now().time_since_epoch().count() >= patience.deadline->load();
}

} // namespace

FileLock::FileLock(const QString &filePath)
    : m_path(filePath + QStringLiteral(".lock")), m_lock(m_path)
{
    m_lock.setStaleLockTime(int(kLockIsStaleAfter.count()));
}

FileLock::Outcome FileLock::take(const LockPatience &patience, const std::atomic_bool *abandoned)
{
    QElapsedTimer waited;
    waited.start();
    bool told = false;
    int pause = 2;
    for (;;) {
        if (abandoned && abandoned->load())
            return Outcome::Abandoned;
        if (isOddThing(m_path))
            return Outcome::Blocked;
        // A timeout of 0 leaves the waiting to this loop, which can then notice an abandoned or
        // overlong wait between tries. The time limits are checked only after this, so a free lock
        // is taken even when the patience is already used up.
        if (m_lock.tryLock(0))
            return Outcome::Locked;
        // Only LockFailedError means that someone holds the lock; waiting is no answer to the
        // other errors.
        if (m_lock.error() != QLockFile::LockFailedError)
            return Outcome::Refused;
        if (waited.elapsed() > patience.limit.count() || pastDeadline(patience))
            return Outcome::Busy;
        if (!told && waited.elapsed() >= patience.tellAfter.count()) {
            told = true;
            if (patience.onLongWait)
                patience.onLongWait();
        }
        if (patience.onHeld)
            patience.onHeld();
        // Sleeps between half the pause and all of it: 1 to 2 ms at first, 25 to 50 ms once the
        // pause has gone through 2, 4, 8, 16 and 32 to 50.
        QThread::msleep(pause / 2 + QRandomGenerator::global()->bounded(pause / 2 + 1));
        pause = std::min(pause * 2, kLongestLockPauseMs);
    }
}

Failure FileLock::failure(Outcome outcome) const
{
    const QString folder = QFileInfo(m_path).absolutePath();
    switch (outcome) {
    case Outcome::Blocked:
        return {Failure::Kind::LockBlocked, m_path, QStringLiteral("not a regular file")};
    case Outcome::Busy:
        // Cuts off the five characters of ".lock", so that the failure names the preference file
        // itself.
        return {Failure::Kind::Locked, m_path.chopped(5),
                QStringLiteral("another program keeps it locked")};
    case Outcome::Locked:
    case Outcome::Refused:
    case Outcome::Abandoned:
        break;
    }
    // QLockFile keeps only a rough reason: ask the folder.
    struct statvfs disk = {};
    const bool known = ::statvfs(QFile::encodeName(folder).constData(), &disk) == 0;
    // m_lock still holds the error of its last try, so a refusal must be asked about before take()
    // is called again.
    if (m_lock.error() == QLockFile::PermissionError) {
        const bool readOnlyDisk = known && (disk.f_flag & ST_RDONLY);
        return preferencefile::failure(Failure::Kind::FolderReadOnly, folder,
                                       readOnlyDisk ? EROFS : EACCES);
    }
    // f_bavail counts the blocks open to ordinary users; blocks kept back for root would not help
    // this write.
    if (known && disk.f_bavail == 0)
        return preferencefile::failure(Failure::Kind::DiskFull, folder, ENOSPC);
    return {Failure::Kind::Other, folder, QStringLiteral("the lock file could not be written")};
}

} // namespace preferencefile
