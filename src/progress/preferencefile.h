#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// The preference file is a plain INI file, as QSettings writes it for the user scope:
//
//   [General]
//   learning_completed_binary_to_decimal=true
//
// so that a person can find, read and edit it. Everything here blocks on the disk: call it from
// the store's worker thread only.
namespace preferencefile {

// The parsed content of one preference file. Values of the [General] section are booleans
// ("true" or "false", any letter case); other sections are kept as they are.
class Document
{
public:
    static Document parse(const QByteArray &bytes);

    // True when the bytes held something that is not a preference: binary junk, a line that
    // is neither a section nor key=value, or a [General] value that is not a boolean. Such a
    // file is kept aside before it is written over; what could be read is kept.
    bool isDamaged() const { return m_damaged; }

    QHash<QString, bool> booleans() const;
    void setBoolean(const QString &key, bool value);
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
    };

    Section &section(const QString &name);
    static void assign(Section &section, const QString &key, const QString &value);

    QList<Section> m_sections;
    bool m_damaged = false;
};

struct ReadOutcome
{
    QHash<QString, bool> values;
    QString error; // empty when the file was read (or does not exist yet)
};

struct WriteOutcome
{
    QString error;     // empty when the values are durably on disk
    QString keptAside; // where a damaged or unreadable file was moved or copied, if any
};

// The per-user preference file of Tavorin: Tavorin/Tavorin.conf in the user's config folder.
QString defaultPath();

// Reads the booleans of the file. A missing file reads as empty; a damaged one gives what could
// be read.
ReadOutcome read(const QString &path);

// Stores the given values in the file, under its lock file, merged into what the file holds at
// that moment (another Tavorin may have written since this one loaded it). The file is replaced
// atomically and flushed to disk; on any failure the old file stays as it was. A damaged or
// unreadable file is kept aside under a clear name first.
WriteOutcome write(const QString &path, const QHash<QString, bool> &values);

} // namespace preferencefile
