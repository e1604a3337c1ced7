// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace preferencefile {

// The preference file is a plain INI file, as QSettings writes it for the user scope:
//
//   [General]
//   learning_completed_binary_to_decimal=true
//
//   [Practice]
//   binary_to_decimal_answered=42
//
// so that a person can find, read and edit it. A key outside [General] is named as QSettings
// names it, "Group/key"; a key of [General] by its own name. Values are kept as they were
// written, and read as QSettings reads a hand-edited file (see textOf and readsAsTrue).
class IniDocument
{
public:
    // Takes time in proportion to the size of the bytes.
    static IniDocument parse(const QByteArray &bytes);

    // True when the bytes held something that is not a preference: binary junk, or a line that
    // is neither a section nor key=value. Such a file is set aside before it is written over;
    // what could be read is kept.
    bool isDamaged() const { return m_damaged; }
    void markDamaged() { m_damaged = true; }

    // Every value as written, by "Group/key".
    QHash<QString, QString> values() const;
    // The values of one group as QSettings reads them as text, by their keys within it.
    QHash<QString, QString> groupTexts(const QString &group) const;
    // One value as written; none when the key is absent.
    std::optional<QString> value(const QString &key) const;
    void setValue(const QString &key, const QString &value);
    // Removes one key; the rest of its group stays in its order.
    void remove(const QString &key);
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

// A stored value as QSettings reads it as text: without a comment after it, and without the
// quotes around it.
QString textOf(QStringView value);
// Whether QSettings reads a stored value as true: anything but an empty value, "0", any letter
// case of "false" or a list (so "1", "yes" and "TRUE" are true, and so, as there, is "no").
bool readsAsTrue(QStringView value);

// "Group/key" as its group and its key; a key without a group is in [General].
std::pair<QString, QString> splitKey(const QString &key);

} // namespace preferencefile
