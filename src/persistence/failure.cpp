// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "failure.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <cstring>

namespace preferencefile {

using Kind = Failure::Kind;

QString systemError(int error)
{
    // The text comes in the locale's encoding, and a later strerror call may overwrite its buffer;
    // the QString is a copy of its own.
    return QString::fromLocal8Bit(std::strerror(error));
}

// Takes the error as an argument instead of reading errno, so a caller can save it, clean up with
// calls that change errno, and still report the first cause.
Failure failure(Kind kind, const QString &path, int error)
{
    return {kind, path, systemError(error)};
}

Kind writeKind(int error)
{
    switch (error) {
    case ENOSPC:
    // A used-up quota counts as a full disk: in both cases, room has to be made before a write can
    // work.
    case EDQUOT:
        return Kind::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return Kind::FolderReadOnly;
    default:
        return Kind::Other;
    }
}

QString Failure::reason() const
{
    // The kind alone picks the sentence; detail appears only for Other, which leaves the switch
    // for the last return. Each text stands literally in its translate call, where Qt's lupdate
    // can collect it.
    switch (kind) {
    case Kind::NoConfigFolder:
        return QCoreApplication::translate("SaveProblem", "no home folder is set");
    case Kind::FolderNotCreatable:
        return QCoreApplication::translate("SaveProblem", "its folder cannot be created");
    case Kind::FolderReadOnly:
        return QCoreApplication::translate("SaveProblem", "the folder is read-only");
    case Kind::FileReadOnly:
        return QCoreApplication::translate("SaveProblem", "the file is read-only");
    case Kind::DiskFull:
        return QCoreApplication::translate("SaveProblem", "the disk is full");
    case Kind::NotAFile:
        return QCoreApplication::translate(
            "SaveProblem", "something else is stored where the progress file belongs");
    case Kind::BrokenLink:
        return QCoreApplication::translate("SaveProblem", "the file is a link that leads nowhere");
    case Kind::Unreadable:
        return QCoreApplication::translate("SaveProblem", "the file could not be read");
    case Kind::Locked:
        return QCoreApplication::translate("SaveProblem", "another program keeps the file locked");
    case Kind::LockBlocked:
        return QCoreApplication::translate("SaveProblem",
                                           "something else is stored where its lock file belongs");
    case Kind::TooLarge:
        return QCoreApplication::translate("SaveProblem", "the progress file has grown too large");
    case Kind::Other:
        break;
    }
    //: %1 the system's own message.
    return QCoreApplication::translate("SaveProblem", "the computer reported a problem (%1)")
        .arg(detail);
}

QString Failure::message() const
{
    // Both arguments go into one arg call, which fills the places in a single pass, so a "%2"
    // within a path is not mistaken for a place to fill. Without a path the detail stands alone,
    // with no colon before it.
    return path.isEmpty() ? detail
                          : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), detail);
}

} // namespace preferencefile
