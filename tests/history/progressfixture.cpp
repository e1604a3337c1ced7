// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "progressfixture.h"

#include "preferencestore.h"
#include "progresstracker.h"
#include "services.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>

// Puts the preference file on disk into a chosen state and makes the store start afresh, so that
// the next load meets that state. The restart methods begin with clear(), which lets go of a held
// lock, restarts the store and empties the folder; only then do they put something at path(). A
// held load takes two calls: restartWithHeldLoad() takes the lock, and releaseLoad() writes the
// file and then gives the lock up. The destructor clears too, so no lock or file outlasts the
// fixture.
ProgressFixture::~ProgressFixture()
{
    clear();
}

QString ProgressFixture::path()
{
    return tavorin::test::configFolder() + QStringLiteral("/Tavorin/Tavorin.conf");
}

QByteArray ProgressFixture::contentWith(const QStringList &lessonKeys)
{
    // For two keys the content is the group header and then two lines, each made of flagKey() and
    // "=true". An empty list leaves the header alone, a readable file with no lesson completed.
    QByteArray content = "[General]\n";
    for (const QString &key : lessonKeys)
        content += ProgressTracker::flagKey(key).toUtf8() + "=true\n";
    return content;
}

void ProgressFixture::clear()
{
    // Destroying the QLockFile unlocks it, so the lock is gone before its folder is removed.
    m_otherTavorin.reset();
    tavorin::test::restartStore();
    QDir(tavorin::test::configFolder() + QStringLiteral("/Tavorin")).removeRecursively();
    // The folder is made again because neither opening a QFile for writing nor taking a QLockFile
    // creates missing parent folders.
    QDir().mkpath(tavorin::test::configFolder() + QStringLiteral("/Tavorin"));
}

void ProgressFixture::restartWith(const QStringList &lessonKeys)
{
    clear();
    QFile file(path());
    if (!file.open(QIODevice::WriteOnly) || file.write(contentWith(lessonKeys)) < 0)
        qFatal("Cannot write %s", qPrintable(path()));
}

void ProgressFixture::restartWithUnreadableFile()
{
    clear();
    // A folder standing at the file's own path cannot be opened as a file, whatever rights the
    // user running the test has.
    QDir().mkpath(path());
}

void ProgressFixture::completeInThisRun(const QString &lessonKey)
{
    tavorin::test::services().progress().completeLesson(lessonKey);
}

// Another Tavorin is writing the file: the load waits for its lock.
void ProgressFixture::restartWithHeldLoad()
{
    clear();
    m_otherTavorin = std::make_unique<QLockFile>(path() + QStringLiteral(".lock"));
    if (!m_otherTavorin->lock())
        qFatal("Cannot lock %s", qPrintable(path()));
}

bool ProgressFixture::releaseLoad(const QStringList &lessonKeys)
{
    // Without a held load there is nothing to release, and the file stays untouched.
    if (!m_otherTavorin)
        return false;
    QFile file(path());
    // A short write counts as a failure too, since the number of bytes written must equal the
    // content's size.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(contentWith(lessonKeys)) == contentWith(lessonKeys).size();
    // Closing flushes the content to disk before the lock goes; the other way round, the waiting
    // load could read a file that is still incomplete.
    file.close();
    m_otherTavorin.reset();
    return written;
}
