// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "filereplace.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace preferencefile {

namespace {

using Kind = Failure::Kind;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Whether the file at `other` is the file at `path`: the same inode, or the same bytes.
bool sameFile(const QString &path, const struct stat &info, const QString &other)
{
    struct stat kept = {};
    if (::lstat(encoded(other).constData(), &kept) != 0 || !S_ISREG(kept.st_mode))
        return false;
    // The same device and inode mean a hard link made earlier, so nothing need be read. Below, a
    // different size rules out equal bytes just as cheaply.
    if (kept.st_dev == info.st_dev && kept.st_ino == info.st_ino)
        return true;
    if (kept.st_size != info.st_size)
        return false;
    QFile a(path);
    QFile b(other);
    // A file that cannot be opened counts as different, which at worst keeps the damaged file a
    // second time.
    return a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
}

} // namespace

// A missing file leaves both exists and failure unset, so callers can tell it from one that could
// not be read. For a file that is too large, exists is true but bytes is empty.
Contents readContents(const QString &path)
{
    Contents contents;
    const QByteArray name = encoded(path);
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
    // The path may lead to another file since the first check, so type, mode and size are taken
    // from the file actually opened.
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
    // The spare byte lets the end show without growing the buffer: 100 bytes get room for 101, the
    // first read may bring all 100, and the next returns 0. A full buffer means that the file grew
    // meanwhile.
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
    // A file read only in part must not pass for the whole one.
    if (contents.failure)
        contents.exists = false;
    return contents;
}

std::optional<Failure> makeFolder(const QString &folder)
{
    const QByteArray name = encoded(folder);
    struct stat info = {};
    if (::stat(name.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return std::nullopt;
        return Failure{Kind::FolderNotCreatable, folder, systemError(ENOTDIR)};
    }
    if (errno != ENOENT)
        return failure(Kind::FolderNotCreatable, folder, errno);
    const QString parent = QFileInfo(folder).path();
    // The parent is made first, up to a folder that exists. At the root the parent is the folder
    // itself, which ends the climb.
    if (parent != folder) {
        if (auto refused = makeFolder(parent))
            return refused;
    }
    // EEXIST is no failure: another program may have made the folder since the check above.
    if (::mkdir(name.constData(), 0777) != 0 && errno != EEXIST)
        return failure(Kind::FolderNotCreatable, folder, errno);
    return std::nullopt;
}

QString finalTarget(const QString &path)
{
    QFileInfo info(path);
    // Follows a chain link by link, each target becoming the next path. The limit of 32 ends a
    // loop of links, for which the path comes back as it was given.
    for (int depth = 0; depth < 32 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.absoluteFilePath();
}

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
        // The wildcard also matches names a person may have chosen. Only eight lower-case hex
        // digits, the form writeBeside gives, mark a file as a leftover.
        bool hex = suffix.size() == 8;
        for (const QChar c : suffix)
            hex = hex && ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'));
        if (hex && file.lastModified().toUTC() < before)
            ::unlink(encoded(file.absoluteFilePath()).constData());
    }
}

std::optional<Failure> writeBeside(const QString &target, const QByteArray &bytes,
                                   std::optional<mode_t> mode, QString &written)
{
    const QString folder = QFileInfo(target).absolutePath();
    int fd = -1;
    while (fd < 0) {
        // The number is padded to eight hex digits, 255 becoming "000000ff"; removeLeftovers looks
        // for exactly this form, so the two must change together.
        written = QStringLiteral("%1.new-%2")
                      .arg(target)
                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        fd = ::open(encoded(written).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // O_EXCL never opens a file that is already there; a taken name gives EEXIST and the loop
        // draws another number. Any other error would come back with every name.
        if (fd < 0 && errno != EEXIST)
            return failure(writeKind(errno), folder, errno);
    }
    // The error is passed in by value, because close and unlink may change errno before the
    // failure is built.
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(encoded(written).constData());
        return failure(writeKind(error), target, error);
    };
    // The learner's own file keeps the permissions it had.
    if (mode && ::fchmod(fd, *mode & 07777) != 0)
        return fail(errno);
    qsizetype done = 0;
    // A write may take only part of the bytes, so each round goes on from what is done; an
    // interrupted one is simply repeated.
    while (done < bytes.size()) {
        const ssize_t part = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (part < 0 && errno == EINTR)
            continue;
        // A write that takes nothing without an error is treated as a full disk, or the loop might
        // never end.
        if (part <= 0)
            return fail(part < 0 ? errno : ENOSPC);
        done += part;
    }
    // The bytes must be on disk before the caller renames the file; otherwise a power cut could
    // leave the target's name on an empty or partial file.
    if (::fsync(fd) != 0)
        return fail(errno);
    // Some file systems report a failed write only on closing. The descriptor must not be closed a
    // second time, so this path does without fail().
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(encoded(written).constData());
        return failure(writeKind(error), target, error);
    }
    return std::nullopt;
}

std::optional<Failure> keepAside(const QString &path, QString &aside)
{
    struct stat info = {};
    if (::lstat(encoded(path).constData(), &info) != 0)
        return failure(Kind::Other, path, errno);
    const QFileInfo file(path);
    const QString prefix = file.fileName() + QStringLiteral(".damaged-");
    const QFileInfoList kept =
        QDir(file.absolutePath())
            .entryInfoList({prefix + u'*'},
                           QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    // Looking for an earlier copy first keeps the same damaged file from gaining another name each
    // time it is met.
    for (const QFileInfo &earlier : kept) {
        if (sameFile(path, info, earlier.absoluteFilePath())) {
            aside = earlier.absoluteFilePath();
            return std::nullopt;
        }
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = file.absoluteFilePath() + QStringLiteral(".damaged-") + stamp;
    aside = base;
    // A second file within the same second gets "-2" after the stamp, the next "-3".
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);

    if (::link(encoded(path).constData(), encoded(aside).constData()) == 0)
        return std::nullopt;
    const int error = errno;
    // These errors say that a hard link cannot be made here, by this file system or for this file,
    // so a copy is tried. Others, such as a full disk, are reported at once.
    if (error != EPERM && error != ENOTSUP && error != EXDEV && error != EMLINK)
        return failure(writeKind(error), path, error);
    QFile copied(path);
    // QFile::copy does not overwrite, so a file that has taken the name meanwhile stays whole and
    // the copy fails.
    if (copied.copy(aside))
        return std::nullopt;
    return Failure{Kind::Other, path, copied.errorString()};
}

std::optional<Failure> replace(const QString &written, const QString &target)
{
    // The rename swaps the file in one step: a reader finds either the old content or the new. If
    // it fails, the target is untouched and the new file is removed.
    if (::rename(encoded(written).constData(), encoded(target).constData()) != 0) {
        const int error = errno;
        ::unlink(encoded(written).constData());
        return failure(writeKind(error), target, error);
    }
    // Some file systems cannot sync a folder; there the rename is as durable as they make it.
    const QString folder = QFileInfo(target).absolutePath();
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && (::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP);
    // Kept before close can change errno; the warning needs the cause of the failed open or sync.
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    if (!synced)
        qWarning().noquote() << "Saved the progress, but could not make it durable:"
                             << failure(Kind::Other, folder, error).message();
    // A failed sync still returns no failure, since the target already holds the new content.
    return std::nullopt;
}

} // namespace preferencefile
