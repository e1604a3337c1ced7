// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "inidocument.h"

#include <QStringDecoder>

namespace preferencefile {

namespace {

// Constant, with nothing to destroy: a load left behind at exit may still parse a file while
// the program's statics are destroyed.
constexpr QLatin1String kGeneral("General");

// Anything but these two words gives no value, not false. readsAsTrue relies on that third answer
// to take "yes" as true.
std::optional<bool> parseBoolean(QStringView value)
{
    if (value.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// A tab is let through, as it may stand within a value. The replacement character is what the
// decoder leaves for bytes that are not UTF-8, so a line with such bytes is refused while the
// lines around it are still read.
bool hasControlCharacters(QStringView line)
{
    for (const QChar c : line) {
        if ((c.category() == QChar::Other_Control && c != u'\t') ||
            c == QChar::ReplacementCharacter)
            return true;
    }
    return false;
}

QString joinKey(const QString &group, const QString &key)
{
    return group == kGeneral ? key : group + u'/' + key;
}

// The value without a comment after it: as in QSettings, a ';' outside double quotes ends it.
QStringView withoutComment(QStringView value)
{
    // Each double quote flips the state, so `"a;b" ; note` becomes `"a;b"`. With no closing quote
    // the rest counts as quoted, and a later ';' stays in the value.
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'"')
            quoted = !quoted;
        else if (value[i] == u';' && !quoted)
            return value.left(i).trimmed();
    }
    return value;
}

} // namespace

std::pair<QString, QString> splitKey(const QString &key)
{
    // Only the first slash separates: "Practice/a/b" is the key "a/b" in the group "Practice".
    const qsizetype slash = key.indexOf(u'/');
    if (slash < 0)
        return {QString(kGeneral), key};
    return {key.left(slash), key.mid(slash + 1)};
}

QString textOf(QStringView value)
{
    // The comment must go first: in `"a" ; note` the closing quote is the last character only once
    // the comment is cut off.
    QStringView text = withoutComment(value);
    // A lone quote is both the first and the last character; the size check keeps it as text.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    return text.toString();
}

bool readsAsTrue(QStringView value)
{
    value = withoutComment(value);
    // Quotes are looked at before commas, so `"a,b"` is one text and true, while a bare `a,b` is a
    // list and false.
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    else if (value.contains(u','))
        return false; // QSettings reads a list, and a list is not true
    // An empty optional differs from false, so a word parseBoolean does not know counts as true;
    // only a recognised "false" fails the last test.
    return !value.isEmpty() && value != u"0" && parseBoolean(value) != false;
}

IniDocument IniDocument::parse(const QByteArray &bytes)
{
    IniDocument document;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    // The decoder knows of bad bytes only after decode() has run, so this has to follow it.
    document.m_damaged = decoder.hasError();

    // Keys above the first section header belong to [General].
    QString current = kGeneral;
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Trimming also takes the '\r' of a Windows line end, which the control character check
        // below would otherwise count as damage.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (hasControlCharacters(line)) {
            document.m_damaged = true;
            continue;
        }
        if (line.startsWith(u'[')) {
            // "[ Practice ]" gives "Practice". A lone "[" or an empty "[]" gives no name and
            // counts as damage.
            const QStringView name = line.mid(1, line.size() - 2).trimmed();
            // QSettings reads [general] in any case as its own [General].
            if (line.endsWith(u']') && !name.isEmpty())
                current = name.compare(kGeneral, Qt::CaseInsensitive) == 0 ? QString(kGeneral)
                                                                           : name.toString();
            else
                document.m_damaged = true;
            continue;
        }
        // The first '=' separates, so a value may itself contain '='.
        const qsizetype equals = line.indexOf(u'=');
        const QStringView key = line.left(equals).trimmed();
        if (equals < 0 || key.isEmpty()) {
            document.m_damaged = true;
            continue;
        }
        // A section is made when its first key arrives, so a header without keys leaves nothing. A
        // section that appears twice is merged, and of a repeated key the last value wins, at the
        // place of the first.
        assign(document.section(current), key.toString(),
               line.mid(equals + 1).trimmed().toString());
    }
    return document;
}

QHash<QString, QString> IniDocument::values() const
{
    QHash<QString, QString> values;
    for (const Section &section : m_sections) {
        for (const Entry &entry : section.entries)
            values.insert(joinKey(section.name, entry.key), entry.value);
    }
    return values;
}

// A group the file does not have gives an empty hash. The name must match in case, except that
// parse() has already brought every spelling of [General] to one.
QHash<QString, QString> IniDocument::groupTexts(const QString &group) const
{
    QHash<QString, QString> values;
    if (const auto found = m_sectionPositions.constFind(group);
        found != m_sectionPositions.cend()) {
        for (const Entry &entry : m_sections.at(*found).entries)
            values.insert(entry.key, textOf(entry.value));
    }
    return values;
}

std::optional<QString> IniDocument::value(const QString &key) const
{
    const auto [group, name] = splitKey(key);
    const auto found = m_sectionPositions.constFind(group);
    if (found == m_sectionPositions.cend())
        return std::nullopt;
    const Section &section = m_sections.at(*found);
    const auto entry = section.positions.constFind(name);
    if (entry == section.positions.cend())
        return std::nullopt;
    return section.entries.at(*entry).value;
}

void IniDocument::setValue(const QString &key, const QString &value)
{
    const auto [group, name] = splitKey(key);
    assign(section(group), name, value);
}

void IniDocument::remove(const QString &key)
{
    const auto [group, name] = splitKey(key);
    const auto found = m_sectionPositions.constFind(group);
    if (found == m_sectionPositions.cend())
        return;
    Section &section = m_sections[*found];
    const qsizetype at = section.positions.value(name, -1);
    if (at < 0)
        return;
    section.entries.removeAt(at);
    section.positions.remove(name);
    // The entries behind the removed one move up by one, and their positions must follow: with a,
    // b, c at 0, 1, 2, removing b takes c from 2 to 1. Otherwise later lookups would reach the
    // wrong entry.
    for (qsizetype &position : section.positions) {
        if (position > at)
            --position;
    }
}

void IniDocument::removeGroup(const QString &group)
{
    if (const auto found = m_sectionPositions.constFind(group);
        found != m_sectionPositions.cend()) {
        // The section itself stays, empty, so the positions of the sections after it remain right.
        // serialise() skips it, and a key set later finds it at its old place.
        m_sections[*found].entries.clear();
        m_sections[*found].positions.clear();
    }
}

// The order comes from the lists, not from the hashes, so an unchanged document gives the same
// bytes each time. write() compares them with the file to see whether there is anything to save.
QByteArray IniDocument::serialise() const
{
    QByteArray bytes;
    for (const Section &section : m_sections) {
        if (section.entries.isEmpty())
            continue;
        if (!bytes.isEmpty())
            bytes += '\n';
        bytes += '[' + section.name.toUtf8() + "]\n";
        for (const Entry &entry : section.entries)
            bytes += entry.key.toUtf8() + '=' + entry.value.toUtf8() + '\n';
    }
    return bytes;
}

// Finds the section or makes it. The reference holds only until another section is inserted, so
// use it at once, as the callers here do.
IniDocument::Section &IniDocument::section(const QString &name)
{
    if (const auto found = m_sectionPositions.constFind(name); found != m_sectionPositions.cend())
        return m_sections[*found];
    // [General] comes first, as QSettings writes it.
    const qsizetype at = name == kGeneral ? 0 : m_sections.size();
    m_sections.insert(at, Section{name, {}, {}});
    // A new first section pushes the others back: with [Practice] at 0, adding [General] makes it
    // 1. This comes before the new name is inserted, or its own position would be raised too.
    if (at == 0) {
        for (qsizetype &position : m_sectionPositions)
            ++position;
    }
    m_sectionPositions.insert(name, at);
    return m_sections[at];
}

void IniDocument::assign(Section &section, const QString &key, const QString &value)
{
    if (const auto found = section.positions.constFind(key); found != section.positions.cend()) {
        section.entries[*found].value = value;
        return;
    }
    // The size before the append is the index the new entry gets, so these two lines must keep
    // their order.
    section.positions.insert(key, section.entries.size());
    section.entries.append(Entry{key, value});
}

} // namespace preferencefile
