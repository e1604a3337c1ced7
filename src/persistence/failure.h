// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QString>

namespace preferencefile {

// Why a load or a save of the preference file did not work.
struct Failure
{
    enum class Kind {
        NoConfigFolder,     // neither XDG_CONFIG_HOME nor HOME names a folder
        FolderNotCreatable, // the config folder is missing and cannot be made
        FolderReadOnly,     // nothing can be written into the folder
        FileReadOnly,       // the file itself is marked read-only
        DiskFull,
        NotAFile,    // a folder, pipe, device or socket is at the file's place
        BrokenLink,  // the file is a symbolic link to a folder that does not exist
        Unreadable,  // the file is there but cannot be read, so it must not be written over
        Locked,      // another program kept the file locked for far longer than a save takes
        LockBlocked, // a folder, pipe, device, socket or link is where the lock file goes
        TooLarge,    // the file, or what a save would make of it, is larger than Tavorin reads
        Other,
    };

    Kind kind = Kind::Other;
    QString path;   // the file or folder the system refused
    QString detail; // the system's own words, e.g. "Permission denied"

    // The reason in plain words for the learner, e.g. "the folder is read-only".
    QString reason() const;
    // For the log and for developers: what failed, where, and the system's reason.
    QString message() const;

    friend bool operator==(const Failure &, const Failure &) = default;
};

// The system's words for an errno value.
QString systemError(int error);
// A failure of that kind at path, in the system's words for the errno value.
Failure failure(Failure::Kind kind, const QString &path, int error);
// What a refused write into the folder means for the learner: a full disk, a read-only folder,
// or something else.
Failure::Kind writeKind(int error);

} // namespace preferencefile
