// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "changes.h"

#include <QStringList>
#include <algorithm>

namespace preferencefile {

namespace {

using Kind = Change::Kind;

// The size test comes first, so that at() stays within the key. The slash keeps a group "Sound"
// from claiming "Sounds/volume", and a key without a slash belongs to no group.
bool inGroup(const QString &key, const QString &group)
{
    return key.size() > group.size() && key.startsWith(group) && key.at(group.size()) == u'/';
}

void apply(const Change &change, IniDocument &document)
{
    switch (change.kind) {
    case Kind::Add: {
        const qint64 sum =
            readWholeNumber(document.value(change.key), change.largest) + change.number;
        // With largest 100, a stored 95 and a number of 10 make 105 and are stored as 100; a sum
        // below 0 is stored as 0.
        document.setValue(change.key, QString::number(std::clamp<qint64>(sum, 0, change.largest)));
        break;
    }
    case Kind::Raise: {
        const qint64 larger =
            std::max(readWholeNumber(document.value(change.key), change.largest), change.number);
        document.setValue(change.key, QString::number(larger));
        break;
    }
    case Kind::Set:
        document.setValue(change.key, change.text);
        break;
    case Kind::Remove:
        document.remove(change.key);
        break;
    case Kind::ClearGroup:
        document.removeGroup(change.key);
        break;
    }
}

} // namespace

qint64 readWholeNumber(const std::optional<QString> &value, qint64 largest)
{
    if (!value)
        return 0;
    const QString text = textOf(*value).trimmed();
    // Eighteen digits always fit into a qint64, so the conversion cannot overflow. A sign, a
    // decimal point or a digit of another script makes the whole text read as 0.
    const bool digits =
        !text.isEmpty() && text.size() <= 18 &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const qint64 number = digits ? text.toLongLong() : 0;
    // A number past the limit is not cut down to it: with largest 100, "250" reads as 0.
    return number <= largest ? number : 0;
}

void ChangeList::append(const Change &change)
{
    // The newest change of the key, or of its whole group, decides what an older one still does.
    switch (change.kind) {
    case Kind::Add:
    case Kind::Raise:
        // Goes back to the newest change that touches the key. One of the same kind takes the new
        // number in: Add 2 and Add 3 become Add 5. Any other ends the search, since order matters:
        // from a stored 0, Raise 5, Add 2, Raise 6 gives 7, but raising the first to 6 would give
        // 8.
        for (auto it = m_changes.rbegin(); it != m_changes.rend(); ++it) {
            if (it->key != change.key &&
                !(it->kind == Kind::ClearGroup && inGroup(change.key, it->key)))
                continue;
            if (it->kind == change.kind && it->key == change.key) {
                it->number = change.kind == Kind::Add ? it->number + change.number
                                                      : std::max(it->number, change.number);
                return;
            }
            break;
        }
        break;
    case Kind::Set:
    case Kind::Remove:
        // A text set or removed now makes every earlier change of the key moot.
        m_changes.removeIf([&](const Change &earlier) {
            // A clearing stays, because it still removes the other keys of its group.
            return earlier.kind != Kind::ClearGroup && earlier.key == change.key;
        });
        break;
    case Kind::ClearGroup:
        // A cleared group drops whatever was made of it before, the clearing included.
        m_changes.removeIf([&](const Change &earlier) {
            return earlier.kind == Kind::ClearGroup ? earlier.key == change.key
                                                    : inGroup(earlier.key, change.key);
        });
        break;
    }
    m_changes.append(change);
}

// Appending the newer changes one by one to the older ones folds across the seam as well: an older
// Add 2 and a newer Add 3 leave one Add 5.
void ChangeList::prepend(const ChangeList &earlier)
{
    ChangeList merged = earlier;
    for (const Change &change : std::as_const(m_changes))
        merged.append(change);
    m_changes = std::move(merged.m_changes);
}

void ChangeList::applyTo(IniDocument &document) const
{
    for (const Change &change : m_changes)
        apply(change, document);
}

void Save::applyTo(IniDocument &document) const
{
    // The changes go first, so that each tidy sees the texts they leave behind.
    changes.applyTo(document);
    QStringList groups = tidy.keys();
    // A QHash has no fixed order; sorting the groups, and the keys below, makes the same save set
    // its values in the same order each time. Each entry of tidy must hold a function, as calling
    // an empty std::function throws.
    groups.sort();
    for (const QString &group : std::as_const(groups)) {
        const QHash<QString, QString> tidied = tidy.value(group)(document.groupTexts(group));
        QStringList keys = tidied.keys();
        keys.sort();
        for (const QString &key : std::as_const(keys))
            document.setValue(group + u'/' + key, tidied.value(key));
    }
}

} // namespace preferencefile
