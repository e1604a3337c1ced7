#include "progressfixture.h"

#include "progress/preferencestore.h"
#include "progress/progresstracker.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    QByteArray content = "[General]\n";
    for (const QString &key : lessonKeys)
        content += ProgressTracker::flagKey(key).toUtf8() + "=true\n";
    return content;
}

void ProgressFixture::clear()
{
    // A load still waiting on the pipe must end before the store can go.
    if (m_held)
        releaseLoad({});
    PreferenceStore::resetShared();
    QDir(tavorin::test::configFolder() + QStringLiteral("/Tavorin")).removeRecursively();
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
    QDir().mkpath(path());
}

// The file is a named pipe: reading it waits until someone writes to it.
void ProgressFixture::restartWithHeldLoad()
{
    clear();
    if (::mkfifo(QFile::encodeName(path()).constData(), 0600) != 0)
        qFatal("Cannot make a pipe at %s", qPrintable(path()));
    m_held = true;
}

bool ProgressFixture::releaseLoad(const QStringList &lessonKeys)
{
    int fd = -1;
    const bool reading = QTest::qWaitFor([&fd] {
        fd = ::open(QFile::encodeName(path()).constData(), O_WRONLY | O_NONBLOCK);
        return fd >= 0 || errno != ENXIO;
    });
    if (!reading || fd < 0)
        return false;
    m_held = false;
    const QByteArray content = contentWith(lessonKeys);
    const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    ::close(fd);
    return written;
}
