// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "inidocument.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace preferencefile {

// One change a save makes to the preference file, merged under the file's lock into whatever
// the file holds at that moment, so that two Tavorins on one file keep each other's values:
// a count is added to, a best is raised, and a text is set only by the run that set it.
struct Change
{
    enum class Kind {
        Add,        // adds `number` to the whole number stored
        Raise,      // stores the larger of `number` and the whole number stored
        Set,        // stores `text`
        Remove,     // removes the key
        ClearGroup, // removes every key of the group named by `key`
    };

    Kind kind = Kind::Set;
    QString key; // "Group/key", a key of [General] by its own name; a group's name for ClearGroup
    QString text;
    qint64 number = 0;
    // For Add and Raise: a stored value that is not a whole number up to this reads as 0, and
    // a sum stops here.
    qint64 largest = 0;

    friend bool operator==(const Change &, const Change &) = default;
};

// A stored value read as a whole number from 0 up to `largest`: anything else reads as 0.
qint64 readWholeNumber(const std::optional<QString> &value, qint64 largest);

// The changes of one run not yet on disk, oldest first. Changes of one key fold into one where
// the file comes out the same, so the list never grows past the keys it touches.
class ChangeList
{
public:
    void append(const Change &change);
    // Puts changes made before these in front of them, as a save that failed gives its changes
    // back to the next.
    void prepend(const ChangeList &earlier);

    bool isEmpty() const { return m_changes.isEmpty(); }
    const QList<Change> &changes() const { return m_changes; }

    // Applies the changes in order.
    void applyTo(IniDocument &document) const;

private:
    QList<Change> m_changes;
};

// How a group's values that a person damaged are written back: given the group's texts, by key,
// the replacements for those whose stored value does not read as it stands. A sound value is
// never rewritten, whoever wrote it.
using Tidy = std::function<QHash<QString, QString>(const QHash<QString, QString> &)>;

// What one save writes: its changes, then each group's tidy.
struct Save
{
    ChangeList changes;
    QHash<QString, Tidy> tidy;

    void applyTo(IniDocument &document) const;
};

} // namespace preferencefile
