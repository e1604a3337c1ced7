// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "failure.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>

// The file steps of the preference file: reading it safely, replacing it atomically and
// durably, and keeping a damaged one aside. Everything here blocks on the disk, and is called
// under the file's lock.
namespace preferencefile {

// A preference file larger than this is not one Tavorin or a person wrote: it is damaged, and
// is never read.
constexpr qint64 kMaxFileSize = 1024 * 1024;

// What is at the file's place, read only if it is a regular file of a sane size.
struct Contents
{
    bool exists = false;
    bool tooLarge = false;
    mode_t mode = 0;
    QByteArray bytes;
    std::optional<Failure> failure;
};
Contents readContents(const QString &path);

// Makes the folder and the folders above it, as mkdir -p does, saying why when it cannot.
std::optional<Failure> makeFolder(const QString &folder);

// Where a symbolic link at path finally leads, even when nothing is there yet; path itself when
// it is no link.
QString finalTarget(const QString &path);

// Removes what saves stopped between writing their new file and renaming it (a kill, a power
// cut) left beside the target, once it is a minute old.
void removeLeftovers(const QString &target);

// Writes the bytes to a new file beside target and flushes them to disk, keeping the mode given;
// `written` names it. The caller renames it into place.
std::optional<Failure> writeBeside(const QString &target, const QByteArray &bytes,
                                   std::optional<mode_t> mode, QString &written);

// Gives the damaged file at path a second name beside it, "<name>.damaged-<date>-<time>", and
// says which; a file already kept under such a name (the same inode, or where links are missing
// the same bytes) keeps the name it has. A hard link takes no room; where the file system has
// none, a copy is made.
std::optional<Failure> keepAside(const QString &path, QString &aside);

// Renames the new file over the target: from here on the save has landed. Then makes the rename
// durable by syncing the folder, where the file system can; a sync that fails is only logged.
std::optional<Failure> replace(const QString &written, const QString &target);

} // namespace preferencefile
