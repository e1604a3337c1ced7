// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The preference file is a plain INI file, as QSettings writes it for the user scope:
//
//   [General]
//   learning_completed_binary_to_decimal=true
//
// so that a person can find, read and edit it. Everything here blocks on the disk: call it from
// the store's worker threads only.
namespace preferencefile {

// A preference file larger than this is not one Tavorin or a person wrote: it is damaged, and
// is set aside without being read.
constexpr qint64 kMaxFileSize = 1024 * 1024;

// The parsed content of one preference file. Values are kept as they were written; values of
// the [General] section are read as booleans the way QSettings reads them. A key outside
// [General] is named as QSettings names it, "Group/key".
class Document
{
public:
    // Takes time in proportion to the size of the bytes.
    static Document parse(const QByteArray &bytes);
    // A document that stands for a file too large to read: damaged, and empty.
    static Document tooLarge();

    // True when the bytes held something that is not a preference: binary junk, or a line that
    // is neither a section nor key=value. Such a file is set aside before it is written over;
    // what could be read is kept.
    bool isDamaged() const { return m_damaged; }

    QHash<QString, bool> booleans() const;
    void setBoolean(const QString &key, bool value);
    // Every value as text, as QSettings reads it (without a comment or the quotes around it),
    // by "Group/key" ([General] keys by their own name).
    QHash<QString, QString> texts() const;
    // The texts of one group, by their keys within it.
    QHash<QString, QString> groupTexts(const QString &group) const;
    std::optional<QString> text(const QString &key) const;
    void setText(const QString &key, const QString &value);
    // Removes one key; the rest of its group stays in its order.
    void removeText(const QString &key);
    void removeGroup(const QString &group);
    QByteArray serialise() const;

private:
    struct Entry
    {
        QString key;
        QString value;
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
        QHash<QString, qsizetype> positions; // key -> index in entries
    };

    Section &section(const QString &name);
    static void assign(Section &section, const QString &key, const QString &value);

    QList<Section> m_sections;
    QHash<QString, qsizetype> m_sectionPositions;
    bool m_damaged = false;
};

// Whether QSettings reads a stored value as true: anything but an empty value, "0", any letter
// case of "false" or a list (so "1", "yes" and "TRUE" are true, and so, as there, is "no").
bool readsAsTrue(QStringView value);

// Why a load or a save did not work.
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
        TooLarge,    // the save would make a file larger than Tavorin reads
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

struct ReadOutcome
{
    QHash<QString, bool> values;
    QHash<QString, QString> texts;  // every value, by "Group/key"
    std::optional<Failure> failure; // set when the file is there but could not be read
};

struct WriteOutcome
{
    std::optional<Failure> failure; // unset when the values are durably on disk
    QString keptAside;              // where a damaged file was set aside, if one was
    QHash<QString, QString> texts;  // what the file holds after the write, by "Group/key"
};

// How long a load or a save waits for the file's lock while another program holds it.
struct LockPatience
{
    // Another Tavorin holds the lock for the few milliseconds of its own write, a slow disk for a
    // few seconds; QLockFile breaks a lock left by a program that died.
    std::chrono::milliseconds limit = std::chrono::minutes(1);
    // When set, no wait goes on past this moment of std::chrono::steady_clock (its count of
    // ticks): quitting brings it near. Shared with whoever may move it while a wait runs.
    std::shared_ptr<const std::atomic<std::chrono::steady_clock::rep>> deadline;
    // Once a wait has lasted this long, onLongWait is called, once, on the waiting thread: the
    // learner is told that Tavorin waits.
    std::chrono::milliseconds tellAfter = std::chrono::seconds(1);
    std::function<void()> onLongWait;
    // Called on the waiting thread each time the lock is found held, before the pause that
    // follows; tests use it to see that a load or a save waits. Held by value by the waiter.
    std::function<void()> onHeld;
};

// A lock file older than this that names no process was left by a Tavorin stopped between
// making it and writing its process id into it, which a live one does within milliseconds.
constexpr std::chrono::milliseconds kUnnamedLockIsStaleAfter = std::chrono::seconds(2);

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

// Reads the booleans of the file. A missing file reads as empty; a damaged one gives what could
// be read. Only a regular file is read, and only a regular file is taken for its lock: anything
// else at either place is a failure, never waited on. When another Tavorin is writing the file,
// this waits for that write to land first, for at most the patience's limit (then the file is read
// as it is), unless `abandoned` becomes true meanwhile. Once abandoned it touches nothing but its
// arguments and returns an empty outcome.
ReadOutcome read(const QString &path, const std::atomic_bool &abandoned,
                 const LockPatience &patience = {});

// Stores the given values in the file, under its lock file, merged into what the file holds at
// that moment (another Tavorin may have written since this one loaded it). The file is replaced
// atomically and flushed to disk; on any failure the old file stays as it was. A damaged file is
// kept aside under a .damaged- name first, and the live name holds the old file or the new one at
// every moment; a file that exists but cannot be read is never written over.
// A lock held past the patience's limit fails the write as Locked.
WriteOutcome write(const QString &path, const QHash<QString, bool> &values,
                   const LockPatience &patience = {}, const StepHook &stepHook = {});

// What one save changes, each merged into what the file holds at that moment. Keys are
// "Group/key", or a key of [General] by its own name.
struct Changes
{
    QHash<QString, bool> flags;    // set as they are, in [General]
    QHash<QString, QString> texts; // set as they are
    QHash<QString, qint64> counts; // added to the count the file holds (practice::readCount)
    QHash<QString, qint64> maxima; // the larger of this and the file's whole number
    QStringList clearedGroups;     // removed whole, before anything above is set
    QStringList removedKeys;       // removed alone, also before anything above is set
    // Called with a group's texts after the rest is merged; what it gives back is set in that
    // group, so that values a person edited are written back as the app reads them.
    QHash<QString, std::function<QHash<QString, QString>(const QHash<QString, QString> &)>> tidy;
};
WriteOutcome write(const QString &path, const Changes &changes, const LockPatience &patience = {},
                   const StepHook &stepHook = {});

} // namespace preferencefile
