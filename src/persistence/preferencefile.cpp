// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "preferencefile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace preferencefile {

namespace {

using Kind = Failure::Kind;

Failure tooLarge(const QString &path)
{
    return {Kind::TooLarge, path, QStringLiteral("larger than %1 bytes").arg(kMaxFileSize)};
}

} // namespace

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
    // Without a lock (a read-only or missing folder, or an odd thing at its place) the file is
    // read as it is: nobody can be writing it through a lock nobody can take.
    FileLock lock(path);
    const FileLock::Outcome locked = lock.take(patience, &abandoned);
    if (locked == FileLock::Outcome::Abandoned)
        return {};
    const QString target = finalTarget(path);
    const Contents contents = readContents(target);
    ReadOutcome outcome;
    outcome.failure = contents.failure;
    if (!contents.tooLarge) {
        if (contents.exists && !contents.failure)
            outcome.values = IniDocument::parse(contents.bytes).values();
        return outcome;
    }
    // A file this large is none Tavorin wrote: it is kept aside, so that the learner's progress
    // from now on is saved without writing over it. Only under the lock: a save may be under way.
    outcome.problem = tooLarge(target);
    if (locked == FileLock::Outcome::Locked && !keepAside(target, outcome.keptAside) &&
        ::unlink(QFile::encodeName(target).constData()) == 0)
        return outcome;
    outcome.keptAside.clear();
    return outcome;
}

WriteOutcome write(const QString &path, const Save &save, const LockPatience &patience,
                   const StepHook &stepHook)
{
    if (path.isEmpty())
        return {Failure{Kind::NoConfigFolder,
                        {},
                        QStringLiteral("neither XDG_CONFIG_HOME nor HOME is set")},
                {},
                {}};
    if (auto refused = makeFolder(QFileInfo(path).absolutePath()))
        return {refused, {}, {}};
    FileLock lock(path);
    if (const FileLock::Outcome locked = lock.take(patience); locked != FileLock::Outcome::Locked)
        return {lock.failure(locked), {}, {}};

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

    IniDocument document = IniDocument::parse(contents.bytes);
    if (contents.tooLarge)
        document.markDamaged();
    save.applyTo(document);
    const QByteArray after = document.serialise();
    if (contents.exists && !document.isDamaged() && after == contents.bytes)
        return {{}, {}, document.values()};
    // A file the next start would refuse to read would count nothing, and set everything aside.
    if (after.size() > kMaxFileSize)
        return {tooLarge(target), {}, {}};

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
        if (auto refused = keepAside(target, outcome.keptAside)) {
            ::unlink(QFile::encodeName(written).constData());
            return {refused, {}, {}};
        }
        done(SaveStep::DamagedKeptAside);
    }
    if (auto refused = replace(written, target))
        return {refused, {}, {}};
    if (!outcome.keptAside.isEmpty())
        qInfo().noquote() << "Kept the damaged progress file as"
                          << QDir::toNativeSeparators(outcome.keptAside);
    outcome.values = document.values();
    return outcome;
}

} // namespace preferencefile
