// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "preferencefile.h"

#include "practicerecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace preferencefile {

namespace {

// Constant, with nothing to destroy: a load left behind at exit may still parse a file while
// the program's statics are destroyed.
constexpr QLatin1String kGeneral("General");

// Waiters pause for a random part of a pause that doubles up to this, so that several of them
// do not keep meeting at the lock, nor sleep long while it is free.
constexpr int kLongestLockPauseMs = 50;

using Kind = Failure::Kind;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

Failure failure(Kind kind, const QString &path, int error)
{
    return {kind, path, systemError(error)};
}

// What a refused write into the folder means for the learner.
Kind writeKind(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return Kind::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return Kind::FolderReadOnly;
    default:
        return Kind::Other;
    }
}

std::optional<bool> parseBoolean(QStringView value)
{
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

// Makes a rename inside the folder durable too. Some file systems cannot sync a folder; there the
// rename is as durable as they make it.
std::optional<Failure> syncFolder(const QString &folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failure(Kind::Other, folder, errno);
    std::optional<Failure> result;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        result = failure(writeKind(errno), folder, errno);
    ::close(fd);
    return result;
}

// Makes the folder and the folders above it, as mkdir -p does, saying why when it cannot.
std::optional<Failure> makeFolder(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat info = {};
    if (::stat(name.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return std::nullopt;
        return Failure{Kind::FolderNotCreatable, folder, systemError(ENOTDIR)};
    }
    if (errno != ENOENT)
        return failure(Kind::FolderNotCreatable, folder, errno);
    const QString parent = QFileInfo(folder).path();
    if (parent != folder) {
        if (auto refused = makeFolder(parent))
            return refused;
    }
    if (::mkdir(name.constData(), 0777) != 0 && errno != EEXIST)
        return failure(Kind::FolderNotCreatable, folder, errno);
    return std::nullopt;
}

enum class LockWait { Locked, Busy, Refused, Blocked, Abandoned };

enum class LockState { Free, Held, NotAFile };

// What is at the lock's place. QLockFile opens a lock it finds to read the process id in it,
// and waits on a pipe there for ever; and it takes a lock that names no process for stale only
// after half a minute. Here, anything but a regular file is refused, and a lock that names no
// process (empty, unreadable or junk) is removed once it is old enough.
LockState inspectLock(const QString &lockPath)
{
    const QByteArray name = QFile::encodeName(lockPath);
    struct stat info = {};
    if (::lstat(name.constData(), &info) != 0)
        return LockState::Free;
    if (!S_ISREG(info.st_mode))
        return LockState::NotAFile;
    const auto age = std::chrono::seconds(std::time(nullptr) - info.st_mtime);
    if (age <= kUnnamedLockIsStaleAfter)
        return LockState::Held;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    QByteArray firstLine(32, '\0');
    const ssize_t length = fd < 0 ? -1 : ::read(fd, firstLine.data(), size_t(firstLine.size()));
    firstLine.resize(std::max<ssize_t>(length, 0));
    firstLine.truncate(firstLine.indexOf('\n'));
    bool named = false;
    firstLine.toLongLong(&named);
    if (named) {
        if (fd >= 0)
            ::close(fd);
        return LockState::Held; // QLockFile asks whether that process still runs
    }
    // Remove it unless a live program holds it (a Tavorin's lock carries a flock while it is
    // held), or another Tavorin removed it first (then it has no name left, and a new lock may
    // have its inode number), or it was replaced since it was looked at. The flock taken here
    // keeps other removers off while it is removed.
    struct stat held = {};
    struct stat now = {};
    const bool ours = fd < 0 || (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
                                 held.st_nlink > 0);
    if (ours && ::lstat(name.constData(), &now) == 0 && now.st_ino == info.st_ino &&
        now.st_dev == info.st_dev && now.st_mtim.tv_sec == info.st_mtim.tv_sec &&
        now.st_mtim.tv_nsec == info.st_mtim.tv_nsec)
        ::unlink(name.constData());
    if (fd >= 0)
        ::close(fd);
    return LockState::Free;
}

bool pastDeadline(const LockPatience &patience)
{
    return patience.deadline &&
           std::chrono::steady_clock::now().time_since_epoch().count() >= patience.deadline->load();
}

// Takes the lock, waiting with a back-off while another program holds it.
LockWait waitForLock(QLockFile &lock, const QString &lockPath, const std::atomic_bool *abandoned,
                     const LockPatience &patience)
{
    QElapsedTimer waited;
    waited.start();
    bool told = false;
    int pause = 2;
    for (;;) {
        if (abandoned && abandoned->load())
            return LockWait::Abandoned;
        if (inspectLock(lockPath) == LockState::NotAFile)
            return LockWait::Blocked;
        if (lock.tryLock(0))
            return LockWait::Locked;
        if (lock.error() != QLockFile::LockFailedError)
            return LockWait::Refused;
        if (waited.elapsed() > patience.limit.count() || pastDeadline(patience))
            return LockWait::Busy;
        if (!told && waited.elapsed() >= patience.tellAfter.count()) {
            told = true;
            if (patience.onLongWait)
                patience.onLongWait();
        }
        if (patience.onHeld)
            patience.onHeld();
        QThread::msleep(pause / 2 + QRandomGenerator::global()->bounded(pause / 2 + 1));
        pause = std::min(pause * 2, kLongestLockPauseMs);
    }
}

Failure lockBlocked(const QString &lockPath)
{
    return {Kind::LockBlocked, lockPath, QStringLiteral("not a regular file")};
}

// Why the lock file could not be made: QLockFile keeps only a rough reason, so ask the folder.
Failure lockFailure(const QLockFile &lock, const QString &folder)
{
    struct statvfs disk = {};
    const bool known = ::statvfs(QFile::encodeName(folder).constData(), &disk) == 0;
    if (lock.error() == QLockFile::PermissionError) {
        const bool readOnlyDisk = known && (disk.f_flag & ST_RDONLY);
        return failure(Kind::FolderReadOnly, folder, readOnlyDisk ? EROFS : EACCES);
    }
    if (known && disk.f_bavail == 0)
        return failure(Kind::DiskFull, folder, ENOSPC);
    return {Kind::Other, folder, QStringLiteral("the lock file could not be written")};
}

// What is at the file's place, read only if it is a regular file of a sane size.
struct Contents
{
    bool exists = false;
    bool tooLarge = false;
    mode_t mode = 0;
    QByteArray bytes;
    std::optional<Failure> failure;
};

Contents readContents(const QString &path)
{
    Contents contents;
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0) {
        // Nothing there yet, a file where a folder should be, or a link to nothing: no file.
        if (errno != ENOENT && errno != ENOTDIR)
            contents.failure =
                failure(errno == ELOOP ? Kind::BrokenLink : Kind::Unreadable, path, errno);
        return contents;
    }
    const Failure notAFile{Kind::NotAFile, path, QStringLiteral("not a regular file")};
    // A pipe, a device or a socket could keep a read waiting for ever.
    if (!S_ISREG(info.st_mode)) {
        contents.failure = notAFile;
        return contents;
    }
    // Should a pipe take the file's place after the check, opening it does not wait either.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        contents.failure = failure(Kind::Unreadable, path, errno);
        return contents;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        contents.failure = notAFile;
        return contents;
    }
    contents.exists = true;
    contents.mode = info.st_mode;
    contents.tooLarge = info.st_size > kMaxFileSize;
    // The file may grow while it is read: never read more than one byte past the limit.
    contents.bytes.resize(contents.tooLarge ? 0 : qsizetype(info.st_size) + 1);
    qsizetype done = 0;
    while (!contents.tooLarge) {
        if (done == contents.bytes.size())
            contents.bytes.resize(std::min<qsizetype>(done * 2 + 4096, kMaxFileSize + 1));
        const ssize_t part =
            ::read(fd, contents.bytes.data() + done, size_t(contents.bytes.size() - done));
        if (part < 0 && errno == EINTR)
            continue;
        if (part < 0) {
            contents.failure = failure(Kind::Unreadable, path, errno);
            break;
        }
        if (part == 0)
            break;
        done += part;
        contents.tooLarge = done > kMaxFileSize;
    }
    ::close(fd);
    contents.bytes.resize(contents.tooLarge ? 0 : done);
    if (contents.failure)
        contents.exists = false;
    return contents;
}

// Where a symbolic link at path finally leads, even when nothing is there yet; path itself when
// it is no link.
QString finalTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 32 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.absoluteFilePath();
}

// A save stopped between writing its new file and renaming it (a kill, a power cut) leaves the
// new file behind. Called under the lock, when no save is under way; a minute's age makes sure.
void removeLeftovers(const QString &target)
{
    const QFileInfo info(target);
    const QString prefix = info.fileName() + QStringLiteral(".new-");
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QFileInfoList files =
        QDir(info.absolutePath())
            .entryInfoList({prefix + u'*'},
                           QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &file : files) {
        const QString suffix = file.fileName().mid(prefix.size());
        bool hex = suffix.size() == 8;
        for (const QChar c : suffix)
            hex = hex && ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'));
        if (hex && file.lastModified().toUTC() < before)
            ::unlink(QFile::encodeName(file.absoluteFilePath()).constData());
    }
}

// Writes the bytes to a new file beside target and flushes them to disk; the caller renames it
// into place. Every step is checked: a full disk shows up at open, write, sync or close.
std::optional<Failure> writeBeside(const QString &target, const QByteArray &bytes,
                                   std::optional<mode_t> mode, QString &written)
{
    const QString folder = QFileInfo(target).absolutePath();
    int fd = -1;
    while (fd < 0) {
        written = QStringLiteral("%1.new-%2")
                      .arg(target)
                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        fd = ::open(QFile::encodeName(written).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return failure(writeKind(errno), folder, errno);
    }
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(QFile::encodeName(written).constData());
        return failure(writeKind(error), target, error);
    };
    // The learner's own file keeps the permissions it had.
    if (mode && ::fchmod(fd, *mode & 07777) != 0)
        return fail(errno);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t part = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0)
            return fail(part < 0 ? errno : ENOSPC);
        done += part;
    }
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(QFile::encodeName(written).constData());
        return failure(writeKind(error), target, error);
    }
    return std::nullopt;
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

// Gives the file a second name. A hard link takes no room on the disk; where the file system
// has none, a copy is made.
std::optional<Failure> keepAside(const QString &path, const QString &aside)
{
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(aside);
    if (::link(from.constData(), to.constData()) == 0)
        return std::nullopt;
    const int error = errno;
    if (error != EPERM && error != ENOTSUP && error != EXDEV && error != EMLINK)
        return failure(writeKind(error), path, error);
    QFile file(path);
    if (file.copy(aside))
        return std::nullopt;
    return Failure{Kind::Other, path, file.errorString()};
}

bool renameFile(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

Failure noConfigFolder()
{
    return {Kind::NoConfigFolder, {}, QStringLiteral("neither XDG_CONFIG_HOME nor HOME is set")};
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
            // QSettings reads [general] in any case as its own [General].
            if (line.endsWith(u']') && !name.isEmpty())
                current = name.compare(kGeneral, Qt::CaseInsensitive) == 0 ? QString(kGeneral)
                                                                           : name.toString();
            else
                document.m_damaged = true;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        const QStringView key = line.left(equals).trimmed();
        if (equals < 0 || key.isEmpty()) {
            document.m_damaged = true;
            continue;
        }
        assign(document.section(current), key.toString(),
               line.mid(equals + 1).trimmed().toString());
    }
    return document;
}

Document Document::tooLarge()
{
    Document document;
    document.m_damaged = true;
    return document;
}

// The value without a comment after it: as in QSettings, a ';' outside double quotes ends it.
QStringView withoutComment(QStringView value)
{
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'"')
            quoted = !quoted;
        else if (value[i] == u';' && !quoted)
            return value.left(i).trimmed();
    }
    return value;
}

bool readsAsTrue(QStringView value)
{
    value = withoutComment(value);
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    else if (value.contains(u','))
        return false; // QSettings reads a list, and a list is not true
    return !value.isEmpty() && value != u"0" && parseBoolean(value) != false;
}

QHash<QString, bool> Document::booleans() const
{
    QHash<QString, bool> values;
    for (const Section &section : m_sections) {
        if (section.name != kGeneral)
            continue;
        for (const Entry &entry : section.entries)
            values.insert(entry.key, readsAsTrue(entry.value));
    }
    return values;
}

void Document::setBoolean(const QString &key, bool value)
{
    assign(section(kGeneral), key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

namespace {

// "Group/key" as its group and its key; a key without a group is in [General].
std::pair<QString, QString> splitKey(const QString &key)
{
    const qsizetype slash = key.indexOf(u'/');
    if (slash < 0)
        return {QString(kGeneral), key};
    return {key.left(slash), key.mid(slash + 1)};
}

QString joinKey(const QString &group, const QString &key)
{
    return group == kGeneral ? key : group + u'/' + key;
}

// A value as QSettings reads it as text: without a comment, and without the quotes around it.
QString asText(const QString &value)
{
    QStringView text = withoutComment(value);
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    return text.toString();
}

} // namespace

QHash<QString, QString> Document::texts() const
{
    QHash<QString, QString> values;
    for (const Section &section : m_sections) {
        for (const Entry &entry : section.entries)
            values.insert(joinKey(section.name, entry.key), asText(entry.value));
    }
    return values;
}

QHash<QString, QString> Document::groupTexts(const QString &group) const
{
    QHash<QString, QString> values;
    if (const auto found = m_sectionPositions.constFind(group);
        found != m_sectionPositions.cend()) {
        for (const Entry &entry : m_sections.at(*found).entries)
            values.insert(entry.key, asText(entry.value));
    }
    return values;
}

void Document::setText(const QString &key, const QString &value)
{
    const auto [group, name] = splitKey(key);
    assign(section(group), name, value);
}

void Document::removeText(const QString &key)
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
    for (qsizetype &position : section.positions) {
        if (position > at)
            --position;
    }
}

void Document::removeGroup(const QString &group)
{
    if (const auto found = m_sectionPositions.constFind(group);
        found != m_sectionPositions.cend()) {
        m_sections[*found].entries.clear();
        m_sections[*found].positions.clear();
    }
}

std::optional<QString> Document::text(const QString &key) const
{
    const auto [group, name] = splitKey(key);
    const auto found = m_sectionPositions.constFind(group);
    if (found == m_sectionPositions.cend())
        return std::nullopt;
    const Section &section = m_sections.at(*found);
    const auto entry = section.positions.constFind(name);
    if (entry == section.positions.cend())
        return std::nullopt;
    return asText(section.entries.at(*entry).value);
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
    if (const auto found = m_sectionPositions.constFind(name); found != m_sectionPositions.cend())
        return m_sections[*found];
    // [General] comes first, as QSettings writes it.
    const qsizetype at = name == kGeneral ? 0 : m_sections.size();
    m_sections.insert(at, Section{name, {}, {}});
    if (at == 0) {
        for (qsizetype &position : m_sectionPositions)
            ++position;
    }
    m_sectionPositions.insert(name, at);
    return m_sections[at];
}

void Document::assign(Section &section, const QString &key, const QString &value)
{
    if (const auto found = section.positions.constFind(key); found != section.positions.cend()) {
        section.entries[*found].value = value;
        return;
    }
    section.positions.insert(key, section.entries.size());
    section.entries.append(Entry{key, value});
}

QString Failure::reason() const
{
    switch (kind) {
    case Kind::NoConfigFolder:
        return QCoreApplication::translate("SaveProblem", "no home folder is set");
    case Kind::FolderNotCreatable:
        return QCoreApplication::translate("SaveProblem", "its folder cannot be created");
    case Kind::FolderReadOnly:
        return QCoreApplication::translate("SaveProblem", "the folder is read-only");
    case Kind::FileReadOnly:
        return QCoreApplication::translate("SaveProblem", "the file is read-only");
    case Kind::DiskFull:
        return QCoreApplication::translate("SaveProblem", "the disk is full");
    case Kind::NotAFile:
        return QCoreApplication::translate(
            "SaveProblem", "something else is stored where the progress file belongs");
    case Kind::BrokenLink:
        return QCoreApplication::translate("SaveProblem", "the file is a link that leads nowhere");
    case Kind::Unreadable:
        return QCoreApplication::translate("SaveProblem", "the file could not be read");
    case Kind::Locked:
        return QCoreApplication::translate("SaveProblem", "another program keeps the file locked");
    case Kind::LockBlocked:
        return QCoreApplication::translate("SaveProblem",
                                           "something else is stored where its lock file belongs");
    case Kind::TooLarge:
        return QCoreApplication::translate("SaveProblem", "the progress file has grown too large");
    case Kind::Other:
        break;
    }
    //: %1 the system's own message.
    return QCoreApplication::translate("SaveProblem", "the computer reported a problem (%1)")
        .arg(detail);
}

QString Failure::message() const
{
    return path.isEmpty() ? detail
                          : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), detail);
}

QString defaultPath()
{
    // The XDG base directory rules: a relative path in these variables is invalid.
    const auto absoluteFolder = [](const char *variable) {
        const QString value = qEnvironmentVariable(variable);
        return QDir::isAbsolutePath(value) ? value : QString();
    };
    QString config = absoluteFolder("XDG_CONFIG_HOME");
    if (config.isEmpty()) {
        const QString home = absoluteFolder("HOME");
        if (home.isEmpty())
            return {};
        config = QDir(home).filePath(QStringLiteral(".config"));
    }
    return QDir::cleanPath(config + QStringLiteral("/Tavorin/Tavorin.conf"));
}

ReadOutcome read(const QString &path, const std::atomic_bool &abandoned,
                 const LockPatience &patience)
{
    // Without a config folder nothing was ever stored.
    if (path.isEmpty())
        return {};
    // Without a lock file (a read-only or missing folder) nobody is writing: read at once.
    const QString lockPath = path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    switch (waitForLock(lock, lockPath, &abandoned, patience)) {
    case LockWait::Abandoned:
        return {};
    case LockWait::Blocked:
        return {{}, {}, lockBlocked(lockPath)};
    case LockWait::Locked:
    case LockWait::Busy:
    case LockWait::Refused:
        break;
    }
    const Contents contents = readContents(path);
    if (contents.failure)
        return {{}, {}, contents.failure};
    if (contents.tooLarge || !contents.exists)
        return {};
    const Document document = Document::parse(contents.bytes);
    return {document.booleans(), document.texts(), {}};
}

WriteOutcome write(const QString &path, const QHash<QString, bool> &values,
                   const LockPatience &patience, const StepHook &stepHook)
{
    Changes changes;
    changes.flags = values;
    return write(path, changes, patience, stepHook);
}

namespace {

// The changes merged into the document, each kind in the order of its keys, for a file that
// reads the same every time.
void merge(Document &document, const Changes &changes)
{
    const auto sorted = [](QStringList keys) {
        keys.sort();
        return keys;
    };
    for (const QString &group : changes.clearedGroups)
        document.removeGroup(group);
    for (const QString &key : changes.removedKeys)
        document.removeText(key);
    for (const QString &key : sorted(changes.flags.keys()))
        document.setBoolean(key, changes.flags.value(key));
    for (const QString &key : sorted(changes.texts.keys()))
        document.setText(key, changes.texts.value(key));
    for (const QString &key : sorted(changes.counts.keys())) {
        const qint64 sum = practice::readCount(document.text(key)) + changes.counts.value(key);
        document.setText(key, QString::number(std::clamp<qint64>(sum, 0, practice::kLargestCount)));
    }
    for (const QString &key : sorted(changes.maxima.keys())) {
        const qint64 larger =
            std::max(practice::readCount(document.text(key)), changes.maxima.value(key));
        document.setText(key, QString::number(larger));
    }
    for (const QString &group : sorted(changes.tidy.keys())) {
        const QHash<QString, QString> tidied =
            changes.tidy.value(group)(document.groupTexts(group));
        for (const QString &key : sorted(tidied.keys()))
            document.setText(group + u'/' + key, tidied.value(key));
    }
}

} // namespace

WriteOutcome write(const QString &path, const Changes &changes, const LockPatience &patience,
                   const StepHook &stepHook)
{
    if (path.isEmpty())
        return {noConfigFolder(), {}, {}};
    const QString folder = QFileInfo(path).absolutePath();
    if (auto refused = makeFolder(folder))
        return {refused, {}, {}};
    const QString lockPath = path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    switch (waitForLock(lock, lockPath, nullptr, patience)) {
    case LockWait::Locked:
        break;
    case LockWait::Blocked:
        return {lockBlocked(lockPath), {}, {}};
    case LockWait::Busy:
        return {
            Failure{Kind::Locked, path, QStringLiteral("another program keeps it locked")}, {}, {}};
    case LockWait::Refused:
    case LockWait::Abandoned:
        return {lockFailure(lock, folder), {}, {}};
    }

    // A link is followed, so that a learner's linked file stays linked.
    const QString target = finalTarget(path);
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
        return {failure(Kind::BrokenLink, path, ENOENT), {}, {}};
    removeLeftovers(target);
    const Contents contents = readContents(target);
    if (contents.failure)
        return {contents.failure, {}, {}};
    if (contents.exists &&
        ::faccessat(AT_FDCWD, QFile::encodeName(target).constData(), W_OK, AT_EACCESS) != 0)
        return {failure(errno == EROFS ? Kind::FolderReadOnly : Kind::FileReadOnly, target, errno),
                {},
                {}};

    Document document = contents.tooLarge ? Document::tooLarge() : Document::parse(contents.bytes);
    merge(document, changes);
    const QByteArray after = document.serialise();
    if (contents.exists && !document.isDamaged() && after == contents.bytes)
        return {{}, {}, document.texts()};
    // A file the next start would refuse to read would count nothing, and set everything aside.
    if (after.size() > kMaxFileSize)
        return {Failure{Kind::TooLarge, target,
                        QStringLiteral("larger than %1 bytes").arg(kMaxFileSize)},
                {},
                {}};

    QString written;
    if (auto refused = writeBeside(
            target, after, contents.exists ? std::optional<mode_t>(contents.mode) : std::nullopt,
            written))
        return {refused, {}, {}};
    const auto done = [&stepHook](SaveStep step) {
        if (stepHook)
            stepHook(step);
    };
    done(SaveStep::NewFileWritten);
    WriteOutcome outcome;
    // The damaged file gets a second name first, and the new file then replaces it under the
    // first in one step: the live name never goes missing.
    if (contents.exists && document.isDamaged()) {
        outcome.keptAside = asideName(target, QStringLiteral("damaged"));
        if (auto refused = keepAside(target, outcome.keptAside)) {
            ::unlink(QFile::encodeName(written).constData());
            return {refused, {}, {}};
        }
        done(SaveStep::DamagedKeptAside);
    }
    if (!renameFile(written, target)) {
        const int error = errno;
        ::unlink(QFile::encodeName(written).constData());
        if (!outcome.keptAside.isEmpty())
            ::unlink(QFile::encodeName(outcome.keptAside).constData());
        return {failure(writeKind(error), target, error), {}, {}};
    }
    outcome.failure = syncFolder(QFileInfo(target).absolutePath());
    outcome.texts = document.texts();
    return outcome;
}

} // namespace preferencefile
