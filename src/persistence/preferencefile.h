// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "changes.h"
#include "failure.h"
#include "filelock.h"
#include "filereplace.h"

#include <QHash>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

// Loading and saving the preference file (see inidocument.h for its format): each under the
// file's lock, so that Tavorins on one file take turns. Everything here blocks on the disk: call
// it from the store's worker threads only.
namespace preferencefile {

struct ReadOutcome
{
    QHash<QString, QString> values; // every value as written, by "Group/key"
    // Set when the file is there but could not be read: nothing was loaded.
    std::optional<Failure> failure;
    // Set when the file was read but its values were not taken: it had grown too large. It is
    // then kept aside under keptAside, if that could be done, and the values are empty.
    std::optional<Failure> problem;
    QString keptAside;
};

struct WriteOutcome
{
    std::optional<Failure> failure; // unset once the new file has its name
    QString keptAside;              // where a damaged file was set aside, if one was
    QHash<QString, QString> values; // what the file holds after the write, by "Group/key"
};

// The steps of a save, named to a StepHook as each one is done.
enum class SaveStep {
    NewFileWritten,   // the new file is on disk beside the old one
    DamagedKeptAside, // the damaged file is also under its .damaged- name
};
// Called by a save after each step; tests stop a save there, as a crash would.
using StepHook = std::function<void(SaveStep)>;

// The per-user preference file of Tavorin: Tavorin/Tavorin.conf in the user's config folder,
// $XDG_CONFIG_HOME or else $HOME/.config. A relative path in either is ignored, as the XDG base
// directory rules ask. Empty when neither names a folder.
QString defaultPath();

// Reads the file. A missing file reads as empty; a damaged one gives what could be read; one too
// large to read is set aside at once. Only a regular file is read. When another Tavorin is
// writing the file, this waits for that write to land first, for at most the patience's limit
// (then the file is read as it is); anything odd at the lock's place is no reason not to read.
// Once `abandoned` is true it touches nothing but its arguments and returns an empty outcome.
ReadOutcome read(const QString &path, const std::atomic_bool &abandoned,
                 const LockPatience &patience = {});

// Applies the save to what the file holds at that moment, under its lock. The file is replaced
// atomically and flushed to disk; on any failure the old file stays as it was. A damaged file is
// kept aside under a .damaged- name first, and the live name holds the old file or the new one at
// every moment; a file that exists but cannot be read is never written over. A lock held past
// the patience's limit fails the save as Locked.
WriteOutcome write(const QString &path, const Save &save, const LockPatience &patience = {},
                   const StepHook &stepHook = {});

} // namespace preferencefile
