#include "preferencefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStringDecoder>
#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace preferencefile {

namespace {

const QString kGeneral = QStringLiteral("General");

// Another Tavorin holds the lock only for the few milliseconds of its own write.
constexpr int kLockWaitMs = 5000;

std::optional<bool> parseBoolean(QStringView value)
{
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    if (value.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

bool hasControlCharacters(QStringView line)
{
    for (const QChar c : line) {
        if ((c.category() == QChar::Other_Control && c != u'\t') ||
            c == QChar::ReplacementCharacter)
            return true;
    }
    return false;
}

QString describe(const QString &action, const QString &path, const QString &reason)
{
    return QStringLiteral("%1 %2: %3").arg(action, QDir::toNativeSeparators(path), reason);
}

#ifdef Q_OS_UNIX
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
#endif

// Makes a rename inside the folder durable too. Some file systems cannot sync a folder; there the
// rename is as durable as they make it.
QString syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return describe(QStringLiteral("Could not open the folder"), folder, systemError());
    QString error;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        error = describe(QStringLiteral("Could not flush the folder"), folder, systemError());
    ::close(fd);
    return error;
#else
    Q_UNUSED(folder);
    return {};
#endif
}

// Replaces the file at path by the bytes, atomically, and returns only once they are on disk.
// Every step is checked: a full disk shows up at write, flush, sync or rename, and then the old
// file is left untouched.
QString saveDurably(const QString &path, const QByteArray &bytes)
{
    const QString action = QStringLiteral("Could not save");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return describe(action, path, file.errorString());
    // A nearly full disk takes part of a write without complaint; the next part tells why.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 part = file.write(bytes.constData() + written, bytes.size() - written);
        if (part <= 0)
            break;
        written += part;
    }
    if (written < bytes.size() || !file.flush()) {
        const QString error = describe(action, path, file.errorString());
        file.cancelWriting();
        return error;
    }
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0) {
        const QString error = describe(action, path, systemError());
        file.cancelWriting();
        return error;
    }
#endif
    if (!file.commit())
        return describe(action, path, file.errorString());
    return syncFolder(QFileInfo(path).absolutePath());
}

// A name beside the file that says why it was put there and when, e.g.
// "Tavorin.conf.damaged-20250314-093012".
QString asideName(const QString &path, const QString &reason)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = QStringLiteral("%1.%2-%3").arg(path, reason, stamp);
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

QString lockError(const QLockFile &lock, const QString &path)
{
    const QString action = QStringLiteral("Could not lock");
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return describe(action, path, QStringLiteral("another program keeps it locked"));
    case QLockFile::PermissionError:
        return describe(action, path, QStringLiteral("permission denied"));
    default:
        return describe(action, path, QStringLiteral("the lock file could not be written"));
    }
}

} // namespace

Document Document::parse(const QByteArray &bytes)
{
    Document document;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    document.m_damaged = decoder.hasError();

    QString current = kGeneral;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (hasControlCharacters(line)) {
            document.m_damaged = true;
            continue;
        }
        if (line.startsWith(u'[')) {
            const QStringView name = line.mid(1, line.size() - 2).trimmed();
            if (line.endsWith(u']') && !name.isEmpty())
                current = name.toString();
            else
                document.m_damaged = true;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        const QStringView key = line.left(equals).trimmed();
        const QStringView value = line.mid(equals + 1).trimmed();
        if (equals < 0 || key.isEmpty() || (current == kGeneral && !parseBoolean(value))) {
            document.m_damaged = true;
            continue;
        }
        assign(document.section(current), key.toString(), value.toString());
    }
    return document;
}

QHash<QString, bool> Document::booleans() const
{
    QHash<QString, bool> values;
    for (const Section &section : m_sections) {
        if (section.name != kGeneral)
            continue;
        for (const Entry &entry : section.entries)
            values.insert(entry.key, parseBoolean(entry.value).value_or(false));
    }
    return values;
}

void Document::setBoolean(const QString &key, bool value)
{
    assign(section(kGeneral), key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

QByteArray Document::serialise() const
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

Document::Section &Document::section(const QString &name)
{
    for (Section &section : m_sections) {
        if (section.name == name)
            return section;
    }
    // [General] comes first, as QSettings writes it.
    const qsizetype at = name == kGeneral ? 0 : m_sections.size();
    m_sections.insert(at, Section{name, {}});
    return m_sections[at];
}

void Document::assign(Section &section, const QString &key, const QString &value)
{
    for (Entry &entry : section.entries) {
        if (entry.key == key) {
            entry.value = value;
            return;
        }
    }
    section.entries.append(Entry{key, value});
}

QString defaultPath()
{
    // QSettings knows where the platform keeps a user's preference files; asking it keeps
    // Tavorin's file where any Qt program (and its user) would look for it. On Linux and the other
    // Unix desktops the native format is this very INI file, Tavorin/Tavorin.conf.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    constexpr auto format = QSettings::NativeFormat;
#else
    constexpr auto format = QSettings::IniFormat;
#endif
    const QSettings settings(format, QSettings::UserScope, QStringLiteral("Tavorin"),
                             QStringLiteral("Tavorin"));
    return settings.fileName();
}

ReadOutcome read(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, describe(QStringLiteral("Could not read"), path, file.errorString())};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, describe(QStringLiteral("Could not read"), path, file.errorString())};
    return {Document::parse(bytes).booleans(), {}};
}

WriteOutcome write(const QString &path, const QHash<QString, bool> &values)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return {describe(QStringLiteral("Could not create the folder"), folder,
                         QStringLiteral("it cannot be written")),
                {}};
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        return {lockError(lock, path), {}};

    WriteOutcome outcome;
    Document document;
    QByteArray before;
    bool unreadable = false;
    const bool existed = QFileInfo::exists(path);
    if (existed) {
        QFile file(path);
        unreadable = !file.open(QIODevice::ReadOnly);
        if (!unreadable) {
            before = file.readAll();
            unreadable = file.error() != QFileDevice::NoError;
        }
    }
    if (unreadable) {
        // Moved, not copied: its bytes cannot be read, but they stay whole under the new name.
        outcome.keptAside = asideName(path, QStringLiteral("unreadable"));
        if (!QDir().rename(path, outcome.keptAside))
            return {describe(QStringLiteral("Could not move aside the unreadable"), path,
                             QStringLiteral("rename failed")),
                    {}};
    } else if (existed) {
        document = Document::parse(before);
        if (document.isDamaged()) {
            outcome.keptAside = asideName(path, QStringLiteral("damaged"));
            outcome.error = saveDurably(outcome.keptAside, before);
            if (!outcome.error.isEmpty())
                return {outcome.error, {}};
        }
    }

    for (auto it = values.cbegin(); it != values.cend(); ++it)
        document.setBoolean(it.key(), it.value());
    const QByteArray after = document.serialise();
    if (existed && !unreadable && after == before)
        return outcome;
    outcome.error = saveDurably(path, after);
    // Put an unreadable file back where it was rather than leave no file at all.
    if (!outcome.error.isEmpty() && unreadable && QDir().rename(outcome.keptAside, path))
        outcome.keptAside.clear();
    return outcome;
}

} // namespace preferencefile
