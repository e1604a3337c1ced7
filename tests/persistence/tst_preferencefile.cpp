// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "loadthreads.h"
#include "persistence/progresstesting.h"
#include "preferencestore.h"
#include "progresstracker.h"
#include "savestatus.h"
#include "services.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tavorin::test;

namespace {

const QString kBinaryToDecimal = QStringLiteral("binary_to_decimal");
const QByteArray kOneFlag = "[General]\nlearning_completed_binary_to_text=true\n";
const QByteArray kJustTheNewFlag = "[General]\nlearning_completed_binary_to_decimal=true\n";
const QByteArray kWindow = "[General]\nlearning_completed_binary_to_text=true\n\n"
                           "[Window]\nwidth=800\nheight=600\nmaximized=false\n";
const QString kLocked = QStringLiteral("another program keeps the file locked");
const QString kLockBlocked = QStringLiteral("something else is stored where its lock file belongs");

// A patience that counts, on a semaphore, each time a load or save finds the lock held. The
// waiter holds a copy: the semaphore lives as long as the last waiter that may release it.
preferencefile::LockPatience
countingPatience(const std::shared_ptr<QSemaphore> &held,
                 std::chrono::milliseconds limit = preferencefile::LockPatience().limit)
{
    preferencefile::LockPatience patience;
    patience.limit = limit;
    patience.onHeld = [held] { held->release(); };
    return patience;
}

// A small tmpfs, to fill a disk or make one read-only for real. Needs the right to mount.
class Tmpfs
{
public:
    explicit Tmpfs(const QString &folder, const char *size = "size=64k")
        : m_folder(QFile::encodeName(folder)), m_size(size)
    {
        QDir().mkpath(folder);
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, m_size) == 0;
    }
    ~Tmpfs()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    Tmpfs(const Tmpfs &) = delete;
    Tmpfs &operator=(const Tmpfs &) = delete;

    bool isMounted() const { return m_mounted; }
    bool setReadOnly(bool readOnly)
    {
        return ::mount("tmpfs", m_folder.constData(), "tmpfs",
                       MS_REMOUNT | (readOnly ? MS_RDONLY : 0), m_size) == 0;
    }

private:
    QByteArray m_folder;
    const char *m_size;
    bool m_mounted = false;
};

// Permissions do not stop root: a test that needs them to runs as the user "nobody" from here
// on (the effective user only, so that root takes its rights back afterwards). The folder is
// handed to that user first.
class AsNobody
{
public:
    explicit AsNobody(const QString &folder)
    {
        if (::geteuid() != 0) {
            m_possible = true;
            return;
        }
        constexpr uid_t kNobody = 65534;
        bool handedOver = ::chown(QFile::encodeName(folder).constData(), kNobody, kNobody) == 0;
        QDirIterator it(folder,
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            handedOver &= ::lchown(QFile::encodeName(it.next()).constData(), kNobody, kNobody) == 0;
        m_switched = handedOver && ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
        m_possible = m_switched;
    }
    ~AsNobody()
    {
        if (m_switched && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("Cannot become root again");
    }
    AsNobody(const AsNobody &) = delete;
    AsNobody &operator=(const AsNobody &) = delete;

    bool isPossible() const { return m_possible; }

private:
    bool m_possible = false;
    bool m_switched = false;
};

// Fills the disk under folder, then frees the given number of bytes again.
bool fillDisk(const QString &folder, qint64 leaveFree)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    return filler.resize(qMax<qint64>(0, filler.size() - leaveFree));
}

// Whether the thread of this program sits in the given system call, as the kernel reports it
// of a thread that waits in one.
bool sitsIn(pid_t thread, long call)
{
    QFile state(QStringLiteral("/proc/self/task/%1/syscall").arg(thread));
    return thread > 0 && state.open(QIODevice::ReadOnly) &&
           state.readAll().split(' ').value(0).toLong() == call;
}

// Puts a thing of the given kind where the lock file goes: what QLockFile would wait on for
// ever, a lock left by a Tavorin killed before it wrote its process id, or junk. False when that
// kind cannot be made here.
bool putAtLockPlace(const QString &lockPath, const QString &kind)
{
    const QByteArray name = QFile::encodeName(lockPath);
    if (kind == u"pipe")
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == u"device")
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0; // as /dev/zero
    if (kind == u"link to a device")
        return QFile::link(QStringLiteral("/dev/zero"), lockPath);
    if (kind == u"folder")
        return QDir().mkdir(lockPath);
    if (kind == u"socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    // A kill -9 three seconds ago, between the lock's creation and its process id; or one whose
    // clock was ten seconds ahead.
    const bool written = writeFile(lockPath, kind == u"junk" ? "\x01\x02 no process\n" : "");
    const timespec when = {std::time(nullptr) + (kind == u"future" ? 10 : -3), 0};
    const timespec times[2] = {when, when};
    return written && ::utimensat(AT_FDCWD, name.constData(), times, 0) == 0;
}

QStringList filesBeside(const QString &path)
{
    return QFileInfo(path).dir().entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

QString noticeFor(const QString &reason)
{
    return QStringLiteral("Tavorin could not save your progress: ") + reason +
           QStringLiteral(". It will try again.");
}

// The plain-words reason a finished future failed with, or an empty string.
template<typename T> QString reasonOf(QFuture<T> future)
{
    try {
        future.waitForFinished();
    } catch (const PreferenceError &error) {
        return error.failure().reason();
    }
    return {};
}

// The log line of a failed save: the path and the system's reason.
const QRegularExpression kSaveWarning(QStringLiteral(
    "^Could not save the progress: (/\\S+: \\S.*|neither XDG_CONFIG_HOME nor HOME is set)$"));
// The log line of the changes a store could not save as it went: each time, for they are lost.
const QRegularExpression
    kQuitWarning(QStringLiteral("^Could not save the progress before quitting: /\\S+: \\S.*$"));

} // namespace

// The faults the preference file must survive, each on real files: nothing already stored is
// lost, every failure is reported as one, and no file at the preference's place makes Tavorin
// wait.
class TestPreferenceFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Tmpfs> m_disk;
    QString m_path;
    const QByteArray m_home = qgetenv("HOME");

    int completedCount()
    {
        const QFuture<int> count = tavorin::test::services().progress().getCompletedCount();
        return finishes(count) && failureOf(count).isEmpty() ? count.result() : -1;
    }

    // The plain-words reason the completion's save failed with, empty when it worked.
    QString complete(const QString &lessonKey)
    {
        const QFuture<void> write = tavorin::test::services().progress().completeLesson(lessonKey);
        return finishes(write) ? reasonOf(write) : QStringLiteral("never finished");
    }

    void useFolder(const QString &folder)
    {
        m_path = folder + QStringLiteral("/Tavorin/Tavorin.conf");
        tavorin::test::restartStore(m_path);
    }

    Tmpfs *mountDisk(const QString &folder, const char *size = "size=64k")
    {
        m_disk = std::make_unique<Tmpfs>(folder, size);
        return m_disk->isMounted() ? m_disk.get() : nullptr;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        useFolder(m_dir->path());
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        // A failed save is logged once, and a test expects each such line.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    }

    void cleanup()
    {
        tavorin::test::restartStore();
        m_disk.reset();
        qputenv("XDG_CONFIG_HOME", configFolder().toLocal8Bit());
        qputenv("HOME", m_home);
        m_dir.reset();
    }

    void keepsWhatADamagedFileHolds_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("readable");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("keptAside");

        QTest::newRow("binary junk") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe=\x01", 19)
                                     << 0 << kJustTheNewFlag << true;
        QTest::newRow("half an INI")
            << QByteArray(
                   "[General]\nlearning_completed_text_to_binary=true\nlearning_completed_bin")
            << 1
            << QByteArray("[General]\nlearning_completed_text_to_binary=true\n"
                          "learning_completed_binary_to_decimal=true\n")
            << true;
        QTest::newRow("cut in a value")
            << QByteArray("[General]\nlearning_completed_text_to_binary=tr") << 1
            << QByteArray("[General]\nlearning_completed_text_to_binary=tr\n"
                          "learning_completed_binary_to_decimal=true\n")
            << false;
        QTest::newRow("junk between two flags")
            << QByteArray("[General]\nlearning_completed_binary_to_text=true\n\x01\x02\xc3(\n"
                          "learning_completed_decimal_to_binary=true\n")
            << 2
            << QByteArray("[General]\nlearning_completed_binary_to_text=true\n"
                          "learning_completed_decimal_to_binary=true\n"
                          "learning_completed_binary_to_decimal=true\n")
            << true;
        QTest::newRow("a section header cut short")
            << QByteArray("[Gen") << 0 << kJustTheNewFlag << true;
        QTest::newRow("edited by hand, but sound")
            << QByteArray("; reset for the new class\nlearning_completed_binary_to_text = TRUE\n"
                          "learning_completed_text_to_binary=false\n\n[Window]\nwidth=800\n")
            << 1
            << QByteArray("[General]\nlearning_completed_binary_to_text=TRUE\n"
                          "learning_completed_text_to_binary=false\n"
                          "learning_completed_binary_to_decimal=true\n\n[Window]\nwidth=800\n")
            << false;
        // Far beyond any preference file: damaged unread, whatever it holds.
        QByteArray huge = kOneFlag;
        for (int line = 0; line < 1'500'000; ++line)
            huge += "k=true\n";
        QTest::newRow("one and a half million lines") << huge << 0 << kJustTheNewFlag << true;
        QTest::newRow("empty") << QByteArray() << 0 << kJustTheNewFlag << false;
    }

    // What can be read counts, a new completion is still stored, and a damaged file is set
    // aside, byte for byte, before it is replaced.
    void keepsWhatADamagedFileHolds()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, readable);
        QFETCH(QByteArray, after);
        QFETCH(bool, keptAside);
        QVERIFY(writeFile(m_path, before));

        QCOMPARE(completedCount(), readable);
        QCOMPARE(complete(kBinaryToDecimal), QString());
        QCOMPARE(completedCount(), readable + 1);
        QCOMPARE(contentOf(m_path), after);

        const QStringList aside = QFileInfo(m_path).dir().entryList({"Tavorin.conf.damaged-*"});
        QCOMPARE(aside.size(), keptAside ? 1 : 0);
        if (keptAside)
            QVERIFY(contentOf(QFileInfo(m_path).dir().filePath(aside.constFirst())) == before);

        tavorin::test::restartStore(m_path);
        QCOMPARE(completedCount(), readable + 1);
        QCOMPARE(complete(QStringLiteral("text_to_binary")), QString());
        QCOMPARE(QFileInfo(m_path).dir().entryList({"Tavorin.conf.damaged-*"}).size(),
                 keptAside ? 1 : 0);
    }

    void readsTrueAsQSettingsDoes_data()
    {
        QTest::addColumn<QByteArray>("value");
        for (const char *value :
             {"true", "TRUE", "True", "1", "yes", "\"true\"", "false", "False", "0", "", "2", "no",
              "true, yes", "false ; reset", "true ; reset", "\"true\" ; quoted", "\"a;b\"", "0;1"})
            QTest::newRow(*value ? value : "(empty)") << QByteArray(value);
    }

    // A flag counts exactly when QSettings reads its value as true, and a later save keeps the
    // value as the learner wrote it.
    void readsTrueAsQSettingsDoes()
    {
        QFETCH(QByteArray, value);
        const QByteArray before = "[General]\nlearning_completed_binary_to_text=" + value + '\n';
        QVERIFY(writeFile(m_path, before));
        const bool platform = QSettings(m_path, QSettings::IniFormat)
                                  .value("learning_completed_binary_to_text")
                                  .toBool();

        QCOMPARE(completedCount(), platform ? 1 : 0);
        QCOMPARE(complete(kBinaryToDecimal), QString());
        QCOMPARE(contentOf(m_path), before + "learning_completed_binary_to_decimal=true\n");
        tavorin::test::restartStore(m_path);
        QCOMPARE(completedCount(), platform ? 2 : 1);
    }

    // A save that would make the file larger than Tavorin reads writes nothing and says why: the
    // next start still reads the file it finds, and the lesson counts for the rest of this run.
    void neverWritesAFileTooLargeToRead()
    {
        QByteArray before = "[General]\n";
        for (int line = 0; before.size() + 60 < preferencefile::kMaxFileSize; ++line)
            before += "note_" + QByteArray::number(line).rightJustified(7, '0') + "=true\n";
        before += "learning_completed_binary_to_text=true\n";
        QVERIFY(before.size() <= preferencefile::kMaxFileSize);
        QVERIFY(writeFile(m_path, before));

        QTest::ignoreMessage(QtWarningMsg, kSaveWarning);
        QCOMPARE(complete(kBinaryToDecimal),
                 QStringLiteral("the progress file has grown too large"));
        QCOMPARE(contentOf(m_path), before);
        QCOMPARE(completedCount(), 2);
        QTest::ignoreMessage(QtWarningMsg, kQuitWarning);
        tavorin::test::restartStore(m_path);
        QCOMPARE(completedCount(), 1);
        QVERIFY(QFileInfo(m_path).dir().entryList({"Tavorin.conf.damaged-*"}).isEmpty());
    }

    // The new files of saves stopped before their rename are removed by the next save, once they
    // are a minute old; a younger one, or one that only looks alike, stays.
    void removesTheLeftoversOfStoppedSaves()
    {
        const QDir folder = QFileInfo(m_path).dir();
        QVERIFY(folder.mkpath("."));
        const QDateTime twoMinutesAgo = QDateTime::currentDateTime().addSecs(-120);
        const auto make = [&](const QString &name, bool old) {
            QFile file(folder.filePath(name));
            // Flushed first: a write still buffered would touch the time again on closing.
            return file.open(QIODevice::WriteOnly) && file.write("[General]\n") > 0 &&
                   file.flush() &&
                   (!old || file.setFileTime(twoMinutesAgo, QFileDevice::FileModificationTime));
        };
        QVERIFY(make("Tavorin.conf.new-0123abcd", true));
        QVERIFY(make("Tavorin.conf.new-89abcdef", false));
        QVERIFY(make("Tavorin.conf.new-notes", true));

        QCOMPARE(complete(kBinaryToDecimal), QString());
        QCOMPARE(folder.entryList({"Tavorin.conf.new-*"}),
                 (QStringList{"Tavorin.conf.new-89abcdef", "Tavorin.conf.new-notes"}));
    }

    void readsSectionsAsQSettingsDoes_data()
    {
        QTest::addColumn<QByteArray>("header");
        for (const char *header : {"[General]", "[general]", "[GENERAL]", "[Window]"})
            QTest::newRow(header) << QByteArray(header);
    }

    // Flags count exactly where QSettings finds them, whatever case the section is written in.
    void readsSectionsAsQSettingsDoes()
    {
        QFETCH(QByteArray, header);
        QVERIFY(writeFile(m_path, header + "\nlearning_completed_binary_to_text=true\n"));
        const bool platform = QSettings(m_path, QSettings::IniFormat)
                                  .value("learning_completed_binary_to_text")
                                  .toBool();
        QCOMPARE(completedCount(), platform ? 1 : 0);
    }

    void tellsAndRetriesAFailedSave_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        const QString readOnlyFolder = QStringLiteral("the folder is read-only");
        const QString noFolder = QStringLiteral("its folder cannot be created");
        const QString diskFull = QStringLiteral("the disk is full");
        QTest::newRow("read-only folder") << "read-only folder" << readOnlyFolder;
        QTest::newRow("read-only disk") << "read-only disk" << readOnlyFolder;
        QTest::newRow("read-only file")
            << "read-only file" << QStringLiteral("the file is read-only");
        QTest::newRow("a file where the folder should be") << "file for folder" << noFolder;
        QTest::newRow("XDG_CONFIG_HOME is a file") << "XDG_CONFIG_HOME file" << noFolder;
        QTest::newRow("full disk, no room at all") << "full disk" << diskFull;
        QTest::newRow("full disk, room for the lock file only") << "nearly full disk" << diskFull;
        QTest::newRow("dangling symlink")
            << "dangling symlink" << QStringLiteral("the file is a link that leads nowhere");
        QTest::newRow("no home folder") << "no home" << QStringLiteral("no home folder is set");
    }

    // The lesson counts for the rest of the run and the notice says why, the failure is logged
    // once however often the save is tried again, and once the fault is mended the next save
    // stores every flag of the run.
    void tellsAndRetriesAFailedSave()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        QByteArray before = kOneFlag;
        std::function<bool()> mend;
        std::unique_ptr<AsNobody> nobody;
        const QString folder = QFileInfo(m_path).absolutePath();
        const auto permissions = [](const QString &path, QFile::Permissions permissions) {
            return [path, permissions] { return QFile::setPermissions(path, permissions); };
        };
        const QFile::Permissions rwx = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

        if (fault.startsWith(QLatin1String("read-only")) && fault != "read-only disk") {
            const bool isFolder = fault == QLatin1String("read-only folder");
            QVERIFY(writeFile(m_path, before));
            nobody = std::make_unique<AsNobody>(m_dir->path());
            if (!nobody->isPossible())
                QSKIP("Permissions do not stop root, and becoming the user nobody failed");
            const QString target = isFolder ? folder : m_path;
            QVERIFY(QFile::setPermissions(target, isFolder ? QFile::ReadOwner | QFile::ExeOwner
                                                           : QFile::Permissions(QFile::ReadOwner)));
            mend = permissions(target, isFolder ? rwx : QFile::ReadOwner | QFile::WriteOwner);
        } else if (fault == QLatin1String("read-only disk")) {
            Tmpfs *disk = mountDisk(m_dir->filePath(QStringLiteral("disk")));
            if (!disk)
                QSKIP("Mounting a tmpfs is not permitted here");
            useFolder(m_dir->filePath(QStringLiteral("disk")));
            QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
            QVERIFY(writeFile(m_path, before));
            QVERIFY(disk->setReadOnly(true));
            mend = [disk] { return disk->setReadOnly(false); };
        } else if (fault.endsWith(QLatin1String("full disk"))) {
            const QString mount = m_dir->filePath(QStringLiteral("disk"));
            if (!mountDisk(mount))
                QSKIP("Mounting a tmpfs is not permitted here");
            useFolder(mount);
            QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
            QVERIFY(writeFile(m_path, before));
            QVERIFY(fillDisk(mount, fault == QLatin1String("full disk") ? 0 : 4096));
            mend = [mount] { return QFile::remove(mount + QStringLiteral("/filler")); };
        } else if (fault == QLatin1String("file for folder")) {
            before.clear();
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(writeFile(folder, "not a folder"));
            mend = [folder] { return QFile::remove(folder); };
        } else if (fault == QLatin1String("XDG_CONFIG_HOME file")) {
            before.clear();
            const QString config = m_dir->filePath(QStringLiteral("config"));
            QVERIFY(writeFile(config, "not a folder"));
            qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
            tavorin::test::restartStore();
            m_path = config + QStringLiteral("/Tavorin/Tavorin.conf");
            mend = [config] { return QFile::remove(config); };
        } else if (fault == QLatin1String("dangling symlink")) {
            before.clear();
            QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("gone/Tavorin.conf")), m_path));
            mend = [this] { return QFile::remove(m_path); };
        } else if (fault == QLatin1String("no home")) {
            before.clear();
            qunsetenv("XDG_CONFIG_HOME");
            qunsetenv("HOME");
            tavorin::test::restartStore();
        }
        const int stored = before.isEmpty() ? 0 : 1;
        const auto restore = qScopeGuard([&] {
            if (mend)
                mend();
            nobody.reset();
        });

        QTest::ignoreMessage(QtWarningMsg, kSaveWarning);
        QCOMPARE(complete(kBinaryToDecimal), reason);
        QVERIFY((&tavorin::test::services().saveStatus())->failed());
        QCOMPARE((&tavorin::test::services().saveStatus())->message(), noticeFor(reason));
        QCOMPARE(completedCount(), stored + 1);
        QCOMPARE(complete(QStringLiteral("decimal_to_binary")), reason);
        QCOMPARE(completedCount(), stored + 2);
        if (!before.isEmpty())
            QCOMPARE(contentOf(m_path), before);
        QCOMPARE(filesBeside(m_path), QFileInfo(m_path).isSymLink() || !before.isEmpty()
                                          ? QStringList{"Tavorin.conf"}
                                          : QStringList{});
        if (!mend)
            return; // nothing to mend while this run lasts

        QVERIFY(mend());
        QCOMPARE(complete(QStringLiteral("text_to_binary")), QString());
        QVERIFY(!(&tavorin::test::services().saveStatus())->failed());
        QCOMPARE((&tavorin::test::services().saveStatus())->message(), QString());
        tavorin::test::restartStore(fault == QLatin1String("XDG_CONFIG_HOME file") ? QString()
                                                                                   : m_path);
        QCOMPARE(completedCount(), stored + 3);
    }

    void neverWritesOverWhatItCannotRead_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        const QString notAFile =
            QStringLiteral("something else is stored where the progress file belongs");
        QTest::newRow("a file nobody may read")
            << "mode 000" << QStringLiteral("the file could not be read");
        QTest::newRow("a named pipe") << "pipe" << notAFile;
        QTest::newRow("a folder") << "folder" << notAFile;
        QTest::newRow("a symlink loop")
            << "loop" << QStringLiteral("the file is a link that leads nowhere");
    }

    // Reading fails at once, a completion's save fails with the reason instead of replacing or
    // waiting on what is there, and quitting does not wait either.
    void neverWritesOverWhatItCannotRead()
    {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        const QByteArray name = QFile::encodeName(m_path);
        std::unique_ptr<AsNobody> nobody;
        if (what == QLatin1String("mode 000")) {
            QVERIFY(writeFile(m_path, kOneFlag));
            nobody = std::make_unique<AsNobody>(m_dir->path());
            if (!nobody->isPossible())
                QSKIP("Permissions do not stop root, and becoming the user nobody failed");
            QVERIFY(QFile::setPermissions(m_path, {}));
        } else if (what == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (what == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(m_path + QStringLiteral("/notes")));
        } else {
            QVERIFY(QFile::link(m_path, m_path));
        }
        const QStringList beside = filesBeside(m_path);
        struct stat original = {};
        QCOMPARE(::lstat(name.constData(), &original), 0);

        const QFuture<int> count = tavorin::test::services().progress().getCompletedCount();
        QVERIFY(finishes(count, 1000));
        QCOMPARE(reasonOf(count), reason);

        QTest::ignoreMessage(QtWarningMsg, kSaveWarning);
        const QFuture<void> write =
            tavorin::test::services().progress().completeLesson(kBinaryToDecimal);
        QVERIFY(finishes(write, 1000));
        QCOMPARE(reasonOf(write), reason);
        QCOMPARE((&tavorin::test::services().saveStatus())->message(), noticeFor(reason));

        QElapsedTimer quitting;
        quitting.start();
        QTest::ignoreMessage(QtWarningMsg, kQuitWarning);
        tavorin::test::restartStore(m_path);
        QCOMPARE_LT(quitting.elapsed(), 1000);

        struct stat now = {};
        QCOMPARE(::lstat(name.constData(), &now), 0);
        QCOMPARE(now.st_ino, original.st_ino);
        QCOMPARE(now.st_mode, original.st_mode);
        QCOMPARE(now.st_mtim.tv_nsec, original.st_mtim.tv_nsec);
        QCOMPARE(filesBeside(m_path), beside);
        nobody.reset();
        if (what == QLatin1String("mode 000"))
            QCOMPARE(contentOf(m_path), kOneFlag);
    }

    void neverHangsOnTheLockPlace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // of the save; empty when it works
        for (const char *odd : {"pipe", "device", "link to a device", "folder", "socket"})
            QTest::newRow(odd) << odd << kLockBlocked;
        QTest::newRow("an empty lock, three seconds old") << "empty" << QString();
        QTest::newRow("a junk lock, three seconds old") << "junk" << QString();
        QTest::newRow("an empty lock, ten seconds in the future") << "future" << QString();
        QTest::newRow("a live holder") << "holder" << kLocked;
    }

    // Whatever is where the lock file goes, a load, a save and quitting end in bounded time: the
    // file is read all the same, a save fails at once with the odd thing's reason, a lock that
    // names no process is stale once it is two seconds old, and a live holder keeps quitting
    // waiting three seconds at most.
    void neverHangsOnTheLockPlace()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QVERIFY(writeFile(m_path, kOneFlag));
        const QString lockPath = m_path + QStringLiteral(".lock");
        QLockFile holder(lockPath);
        if (kind == u"holder")
            QVERIFY(holder.lock());
        else if (!putAtLockPlace(lockPath, kind))
            QSKIP("That kind of file cannot be made here");
        auto store = std::make_unique<PreferenceStore>(m_path);
        const QString flag = ProgressTracker::flagKey(kBinaryToDecimal);
        QElapsedTimer timer;

        timer.start();
        const QFuture<void> load = store->load();
        if (!reason.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, kSaveWarning);
        const QFuture<void> save = store->setBool(flag, true);
        if (kind == u"holder") {
            // The learner is told once the wait has lasted a second.
            QTRY_VERIFY_WITH_TIMEOUT(store->isWaitingForLock(), 3000);
            QCOMPARE_GE(timer.elapsed(), 1000);
            QVERIFY(!load.isFinished() && !save.isFinished());
        } else {
            QVERIFY(finishes(load, 1000));
            QVERIFY(finishes(save, 1000));
            // Whatever is at the lock's place, the file itself is read.
            QCOMPARE(reasonOf(load), QString());
            QCOMPARE(store->boolValue(QStringLiteral("learning_completed_binary_to_text")), true);
            QCOMPARE(reasonOf(save), reason);
            QCOMPARE_LT(timer.elapsed(), 1000);
        }

        timer.restart();
        if (!reason.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, kQuitWarning);
        store.reset();
        QCOMPARE_LT(timer.elapsed(), 4000);
        if (reason.isEmpty()) {
            QCOMPARE(contentOf(m_path), kOneFlag + flag.toUtf8() + "=true\n");
            QVERIFY(!QFileInfo::exists(lockPath));
        } else {
            QCOMPARE(contentOf(m_path), kOneFlag);
        }
    }

    void tellsAFileTooLargeToReadAtOnce_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("in a folder Tavorin can write") << false;
        QTest::newRow("in a read-only folder") << true;
    }

    // A file one byte over the limit is none Tavorin wrote: the learner is told as Tavorin
    // starts, not at the first save; the file is kept aside and the progress from then on is
    // saved. Where it cannot be kept aside, it stays as it is and no save writes over it.
    void tellsAFileTooLargeToReadAtOnce()
    {
        QFETCH(bool, readOnly);
        const QString folder = QFileInfo(m_path).absolutePath();
        Tmpfs *disk = readOnly ? mountDisk(folder, "size=4m") : nullptr;
        if (readOnly && !disk)
            QSKIP("Needs the right to mount a file system");
        QByteArray large = kOneFlag;
        while (large.size() <= preferencefile::kMaxFileSize)
            large += "learning_completed_binary_to_text=true\n";
        large.truncate(preferencefile::kMaxFileSize + 1);
        QVERIFY(writeFile(m_path, large));
        if (disk)
            QVERIFY(disk->setReadOnly(true));

        tavorin::test::restartStore(m_path);
        const SaveStatus &status = tavorin::test::services().saveStatus();
        QVERIFY(finishes(tavorin::test::currentStore().load()));
        const QString tooLarge = QStringLiteral(
            "Tavorin could not read your progress: the progress file has grown too large.");
        const QStringList aside = QDir(folder).entryList({"Tavorin.conf.damaged-*"}, QDir::Files);
        QVERIFY(status.unread());
        if (readOnly) {
            QCOMPARE(aside, QStringList());
            QCOMPARE(contentOf(m_path), large);
            QCOMPARE(status.message(), tooLarge);
        } else {
            QCOMPARE(aside.size(), 1);
            QCOMPARE(contentOf(QDir(folder).filePath(aside.first())), large);
            QVERIFY(!QFileInfo::exists(m_path));
            QCOMPARE(status.message(),
                     tooLarge.chopped(1) +
                         QStringLiteral(". It was kept as %1.").arg(aside.first()));
        }
        QCOMPARE(tavorin::test::services().progress().unlockedHistorySectionsInMemory(), 2);

        if (readOnly)
            QTest::ignoreMessage(QtWarningMsg, kSaveWarning);
        const QFuture<void> save =
            tavorin::test::services().progress().completeLesson(kBinaryToDecimal);
        QVERIFY(finishes(save));
        if (readOnly) {
            QCOMPARE(reasonOf(save), QStringLiteral("the folder is read-only"));
            QCOMPARE(contentOf(m_path), large);
            QCOMPARE(status.message(), tooLarge + u' ' + noticeFor(reasonOf(save)));
        } else {
            QCOMPARE(reasonOf(save), QString());
            QCOMPARE(contentOf(m_path), kJustTheNewFlag);
            QVERIFY(!status.unread());
            QCOMPARE(status.message(), QString());
        }
    }

    // Quitting the real program while another program holds the lock for a second: the window
    // waits for the last completion's save, which lands once the lock is free.
    void quittingWaitsForTheLastSave()
    {
        QLockFile holder(m_path + QStringLiteral(".lock"));
        QVERIFY(holder.lock());
        QProcess tavorin;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->path());
        tavorin.setProcessEnvironment(environment);
        tavorin.start(QStringLiteral(TAVORIN_QUITTER), {kBinaryToDecimal});
        QVERIFY(tavorin.waitForStarted());
        QVERIFY(!tavorin.waitForFinished(1000));
        holder.unlock();
        QVERIFY(tavorin.waitForFinished(20000));
        QCOMPARE(tavorin.exitCode(), 0);

        const QString log = QString::fromLocal8Bit(tavorin.readAllStandardError());
        QVERIFY2(!log.contains(QStringLiteral("Could not save")), qPrintable(log));
        const int quitting = tavorin.readAllStandardOutput().trimmed().toInt();
        QCOMPARE_GE(quitting, 500);
        QCOMPARE_LT(quitting, 4000);
        QCOMPARE(contentOf(m_path), kJustTheNewFlag);
    }

    void setAsideNeverLeavesTheFileMissing_data()
    {
        QTest::addColumn<preferencefile::SaveStep>("stopAfter");
        QTest::newRow("the new file written") << preferencefile::SaveStep::NewFileWritten;
        QTest::newRow("the damaged file kept aside") << preferencefile::SaveStep::DamagedKeptAside;
    }

    // A save stopped between the steps of setting a damaged file aside (a kill, a power cut)
    // leaves the learner's file readable at its place, and the next save sets it aside whole.
    void setAsideNeverLeavesTheFileMissing()
    {
        QFETCH(preferencefile::SaveStep, stopAfter);
        const QByteArray damaged = kOneFlag + "\x01 junk\n";
        QVERIFY(writeFile(m_path, damaged));
        struct Stopped
        {
        };
        preferencefile::Save save;
        save.changes.append({preferencefile::Change::Kind::Set,
                             ProgressTracker::flagKey(kBinaryToDecimal), QStringLiteral("true")});
        // Stopped again at each start: the file keeps one .damaged- name however often.
        for (int crash = 0; crash < 3; ++crash) {
            QVERIFY_THROWS_EXCEPTION(Stopped,
                                     preferencefile::write(m_path, save, {}, [&](auto step) {
                                         if (step == stopAfter)
                                             throw Stopped();
                                     }));
            QCOMPARE(contentOf(m_path), damaged);
        }

        QCOMPARE(complete(kBinaryToDecimal), QString());
        QCOMPARE(contentOf(m_path), kOneFlag + kJustTheNewFlag.mid(10));
        const QStringList aside = QFileInfo(m_path).dir().entryList({"Tavorin.conf.damaged-*"});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(contentOf(QFileInfo(m_path).dir().filePath(aside.first())), damaged);
    }

    // Quitting leaves a load behind that waits for another Tavorin's write.
    void quittingNeverWaitsForALoad()
    {
        QLockFile otherTavorin(m_path + QStringLiteral(".lock"));
        QVERIFY(otherTavorin.lock());
        auto held = std::make_shared<QSemaphore>();
        const std::weak_ptr<QSemaphore> heldByTheLoad = held;
        tavorin::test::currentStore().setLockPatience(countingPatience(held));
        held.reset();
        const QFuture<int> count = tavorin::test::services().progress().getCompletedCount();
        QVERIFY(heldByTheLoad.lock()->tryAcquire(1, 5000));
        QVERIFY(!count.isFinished());

        QElapsedTimer quitting;
        quitting.start();
        tavorin::test::restartStore(m_path);
        QCOMPARE_LT(quitting.elapsed(), 1000);
        // The load left behind gives up at its next look at the lock, without taking it, and
        // its thread lets go of what it held.
        QVERIFY(QTest::qWaitFor([&] { return heldByTheLoad.expired(); }, 5000));
    }

    void quittingEndsTheLoadsLeftBehind_data()
    {
        QTest::addColumn<bool>("stuck");
        QTest::newRow("a load waiting for another Tavorin's lock") << false;
        QTest::newRow("a load stuck in a system call, as on a hung network disk") << true;
    }

    // At exit the owner of the load threads abandons them. One that looks at the lock again has
    // ended before quitting goes on, so before the statics it may use are destroyed; one stuck
    // in a system call (here open() on a pipe nobody writes to) holds quitting up for a moment
    // only, and once woken ends without reading.
    void quittingEndsTheLoadsLeftBehind()
    {
        QFETCH(bool, stuck);
        QVERIFY(writeFile(m_path, kOneFlag));
        const QString lockPath = m_path + QStringLiteral(".lock");
        QLockFile otherTavorin(lockPath);
        const QByteArray pipe = stuck ? QFile::encodeName(m_path + QStringLiteral(".pipe")) : "";
        if (stuck)
            QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
        else
            QVERIFY(otherTavorin.lock());

        struct Load
        {
            std::atomic_bool abandoned = false;
            std::atomic_bool ended = false;
            std::atomic<pid_t> thread = 0;
            QHash<QString, QString> values;
        };
        const auto load = std::make_shared<Load>();
        const auto held = std::make_shared<QSemaphore>();
        auto threads = std::make_unique<LoadThreads>(std::chrono::milliseconds(250));
        threads->start(std::shared_ptr<std::atomic_bool>(load, &load->abandoned),
                       [load, path = m_path, patience = countingPatience(held), pipe] {
                           load->thread = ::gettid();
                           if (!pipe.isEmpty())
                               ::close(::open(pipe.constData(), O_RDONLY));
                           load->values =
                               preferencefile::read(path, load->abandoned, patience).values;
                           load->ended = true;
                       });
        if (stuck) {
            QVERIFY(QTest::qWaitFor([&] { return sitsIn(load->thread, SYS_openat); }, 5000));
        } else {
            QVERIFY(held->tryAcquire(1, 5000));
        }

        QElapsedTimer quitting;
        quitting.start();
        threads.reset();
        QCOMPARE_LT(quitting.elapsed(), 1000);
        if (!stuck) {
            QVERIFY(load->ended);
            QVERIFY(load->values.isEmpty());
            return;
        }
        // Someone writes to the pipe at last: the load wakes with its owner gone, and ends
        // without another look at the lock.
        QVERIFY(QTest::qWaitFor([&] {
            if (const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
                ::close(fd);
            return load->ended.load();
        }));
        QVERIFY(load->values.isEmpty());
        QCOMPARE(held->available(), 0);
    }

    void aStartedSaveLandsOnQuit_data()
    {
        QTest::addColumn<bool>("failedFirst");
        QTest::newRow("quit right after the completion") << false;
        QTest::newRow("the save failed, then the fault was mended") << true;
    }

    // The last completion reaches the disk even when Tavorin quits at once, and a save that
    // failed is tried once more on quitting.
    void aStartedSaveLandsOnQuit()
    {
        QFETCH(bool, failedFirst);
        const QString folder = QFileInfo(m_path).absolutePath();
        if (failedFirst) {
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(writeFile(folder, "not a folder"));
            QTest::ignoreMessage(QtWarningMsg, kSaveWarning);
            QCOMPARE(complete(kBinaryToDecimal), QStringLiteral("its folder cannot be created"));
            QVERIFY(QFile::remove(folder));
        } else {
            // Loaded first: a load still running would be left behind by the quit.
            QCOMPARE(completedCount(), 0);
            tavorin::test::services().progress().completeLesson(kBinaryToDecimal);
        }
        tavorin::test::restartStore(m_path);
        QCOMPARE(contentOf(m_path), kJustTheNewFlag);
    }

    // Setting a damaged file aside takes no room: 36 kB of junk with 28 kB free.
    void setsAsideADamagedFileLargerThanTheFreeSpace()
    {
        const QString mount = m_dir->filePath(QStringLiteral("disk"));
        if (!mountDisk(mount))
            QSKIP("Mounting a tmpfs is not permitted here");
        useFolder(mount);
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        const QByteArray junk(36 * 1024, '\x01');
        QVERIFY(writeFile(m_path, junk));
        QVERIFY(fillDisk(mount, 28 * 1024));

        QCOMPARE(complete(kBinaryToDecimal), QString());
        QCOMPARE(contentOf(m_path), kJustTheNewFlag);
        const QStringList aside = QFileInfo(m_path).dir().entryList({"Tavorin.conf.damaged-*"});
        QCOMPARE(aside.size(), 1);
        QVERIFY(contentOf(QFileInfo(m_path).dir().filePath(aside.constFirst())) == junk);
    }

    void waitsForALockedFile_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("releasedInTime");
        QTest::newRow("a save, the lock released in time") << true << true;
        QTest::newRow("a save, the lock held past the patience") << true << false;
        QTest::newRow("a load, the lock released in time") << false << true;
        QTest::newRow("a load, the lock held past the patience") << false << false;
    }

    // While another program holds the file's lock, a load or a save looks again and again, as
    // long as an honest writer on a slow disk may hold it. Past that, a save fails as Locked,
    // keeping the file as it is, and is made good by the next one; a load reads the file anyway.
    void waitsForALockedFile()
    {
        QFETCH(bool, save);
        QFETCH(bool, releasedInTime);
        // It used to give up after five seconds.
        QVERIFY(preferencefile::LockPatience().limit >= std::chrono::seconds(30));
        QVERIFY(writeFile(m_path, kOneFlag));
        QLockFile otherTavorin(m_path + QStringLiteral(".lock"));
        QVERIFY(otherTavorin.lock());
        PreferenceStore store(m_path);
        const auto held = std::make_shared<QSemaphore>();
        store.setLockPatience(countingPatience(held, releasedInTime
                                                         ? preferencefile::LockPatience().limit
                                                         : std::chrono::milliseconds(20)));
        const QString flag = ProgressTracker::flagKey(kBinaryToDecimal);
        if (save && !releasedInTime)
            QTest::ignoreMessage(QtWarningMsg, kSaveWarning);
        const QFuture<void> done = save ? store.setBool(flag, true) : store.load();
        if (releasedInTime) {
            QVERIFY(held->tryAcquire(3, 5000));
            QVERIFY(!done.isFinished());
            otherTavorin.unlock();
        }
        QVERIFY(finishes(done));
        QCOMPARE(reasonOf(done), save && !releasedInTime ? kLocked : QString());

        if (!save) {
            QCOMPARE(store.boolValue(ProgressTracker::flagKey("binary_to_text")).value_or(false),
                     true);
            return;
        }
        if (releasedInTime) {
            QCOMPARE(contentOf(m_path), kOneFlag + flag.toUtf8() + "=true\n");
            return;
        }
        QCOMPARE(contentOf(m_path), kOneFlag);
        QCOMPARE(store.saveFailure()->reason(), kLocked);
        otherTavorin.unlock();
        const QString next = ProgressTracker::flagKey(QStringLiteral("text_to_binary"));
        const QFuture<void> retried = store.setBool(next, true);
        QVERIFY(finishes(retried));
        QCOMPARE(reasonOf(retried), QString());
        QCOMPARE(contentOf(m_path),
                 kOneFlag + flag.toUtf8() + "=true\n" + next.toUtf8() + "=true\n");
    }

    void loadsWithinAMoment_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("the file free") << false;
        QTest::newRow("the file locked by another program") << true;
    }

    // Start-up spares the load a moment. A free file is in memory when that returns, without a
    // turn of the event loop; a locked one is given up on after the moment, and its load goes on.
    void loadsWithinAMoment()
    {
        QFETCH(bool, locked);
        QVERIFY(writeFile(m_path, kOneFlag));
        QLockFile otherTavorin(m_path + QStringLiteral(".lock"));
        if (locked)
            QVERIFY(otherTavorin.lock());
        PreferenceStore store(m_path);
        const QString flag = ProgressTracker::flagKey(QStringLiteral("binary_to_text"));
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(store.loadWithin(locked ? std::chrono::milliseconds(50) : std::chrono::seconds(5)),
                 !locked);
        QCOMPARE(store.boolValue(flag), locked ? std::nullopt : std::optional(true));
        if (!locked)
            return;
        QCOMPARE_LT(waited.elapsed(), 2000);
        otherTavorin.unlock();
        QVERIFY(finishes(store.load()));
        QCOMPARE(store.boolValue(flag), std::optional(true));
    }

    // Two Tavorins finishing lessons at the same time. The second one's save starts while the
    // first one holds the lock and writes its own flag: it waits, then merges into what the
    // first one wrote, so both flags land.
    void mergesTheWritesOfTwoTavorins()
    {
        QVERIFY(writeFile(m_path, kOneFlag));
        PreferenceStore second(m_path);
        const auto held = std::make_shared<QSemaphore>();
        second.setLockPatience(countingPatience(held));
        QLockFile first(m_path + QStringLiteral(".lock"));
        QVERIFY(first.lock());

        const QFuture<void> write = second.setBool(QStringLiteral("second"), true);
        QVERIFY(held->tryAcquire(1, 5000));
        QVERIFY(writeFile(m_path, kOneFlag + "first=true\n"));
        first.unlock();

        QVERIFY(finishes(write));
        QCOMPARE(failureOf(write), QString());
        QCOMPARE(contentOf(m_path), kOneFlag + "first=true\nsecond=true\n");
    }

    void removesOneKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("setAgain"); // null when the key stays removed
        QTest::addColumn<QString>("when");
        QTest::addColumn<QByteArray>("after");
        const QByteArray withoutWidth = "[General]\nlearning_completed_binary_to_text=true\n\n"
                                        "[Window]\nheight=600\nmaximized=true\n";
        const QByteArray unchanged = "[General]\nlearning_completed_binary_to_text=true\n\n"
                                     "[Window]\nwidth=800\nheight=600\nmaximized=true\n";
        const QString loaded = QStringLiteral("after the load");
        QTest::newRow("a key of a group") << "Window/width" << QString() << loaded << withoutWidth;
        QTest::newRow("a key of [General], by its own name")
            << "learning_completed_binary_to_text" << QString() << loaded
            << QByteArray("[Window]\nwidth=800\nheight=600\nmaximized=true\n");
        QTest::newRow("set again after the removal")
            << "Window/width" << QStringLiteral("1024") << loaded
            << QByteArray("[General]\nlearning_completed_binary_to_text=true\n\n"
                          "[Window]\nwidth=1024\nheight=600\nmaximized=true\n");
        QTest::newRow("absent from its group") << "Window/left" << QString() << loaded << unchanged;
        QTest::newRow("in a group absent from the file")
            << "Sound/volume" << QString() << loaded << unchanged;
        QTest::newRow("written by another Tavorin since the load")
            << "Window/left" << QString() << "written since" << unchanged;
        QTest::newRow("removed while an earlier save waits for the lock")
            << "Window/width" << QString() << "save waiting" << withoutWidth;
        QTest::newRow("kept through a failed save, written by the next")
            << "Window/width" << QString() << "save failed" << withoutWidth;
    }

    // A setting back to its default: gone from memory at once, and from the file at the next
    // save, which keeps everything else; an earlier save landing late does not bring it back,
    // and a save that failed leaves it to the next. The same save sets another key of the group.
    void removesOneKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, setAgain);
        QFETCH(QString, when);
        QFETCH(QByteArray, after);
        const QString lockPath = m_path + QStringLiteral(".lock");
        const std::optional<QString> expected =
            setAgain.isNull() ? std::nullopt : std::optional(setAgain);
        QVERIFY(writeFile(m_path, kWindow));
        PreferenceStore store(m_path);
        QVERIFY(finishes(store.load()));
        store.setText(QStringLiteral("Window/maximized"), QStringLiteral("true"));

        QLockFile otherTavorin(lockPath);
        QFuture<void> earlier;
        if (when == QLatin1String("written since")) {
            QVERIFY(writeFile(m_path, kWindow + "left=40\n"));
        } else if (when == QLatin1String("save waiting")) {
            QVERIFY(otherTavorin.lock());
            const auto held = std::make_shared<QSemaphore>();
            store.setLockPatience(countingPatience(held));
            earlier = store.saveAgain();
            QVERIFY(held->tryAcquire(1, 5000)); // it has its values and waits
        }
        store.removeText(key);
        QCOMPARE(store.text(key), std::optional<QString>());
        if (!setAgain.isNull())
            store.setText(key, setAgain);
        QCOMPARE(store.text(key), expected);
        if (earlier.isValid()) {
            otherTavorin.unlock();
            QVERIFY(finishes(earlier));
            QCOMPARE(failureOf(earlier), QString());
            QCOMPARE(store.text(key), expected);
        } else if (when == QLatin1String("save failed")) {
            QVERIFY(putAtLockPlace(lockPath, QStringLiteral("folder")));
            QTest::ignoreMessage(QtWarningMsg, kSaveWarning);
            const QFuture<void> failed = store.saveAgain();
            QVERIFY(finishes(failed));
            QCOMPARE(reasonOf(failed), kLockBlocked);
            QCOMPARE(contentOf(m_path), kWindow);
            QCOMPARE(store.text(key), expected);
            QVERIFY(QDir().rmdir(lockPath));
        }

        const QFuture<void> save = store.saveAgain();
        QVERIFY(finishes(save));
        QCOMPARE(failureOf(save), QString());
        QCOMPARE(contentOf(m_path), after);
        QCOMPARE(store.text(key), expected);
        PreferenceStore restarted(m_path);
        QVERIFY(finishes(restarted.load()));
        QCOMPARE(restarted.text(key), expected);
    }

    // The file stays one that QSettings, and a person, can read and edit.
    void sharesItsFileWithQSettings()
    {
        {
            QSettings settings(m_path, QSettings::IniFormat);
            settings.setValue(ProgressTracker::flagKey("binary_to_text"), true);
            settings.setValue(QStringLiteral("Window/size"), QSize(800, 600));
        }
        QCOMPARE(completedCount(), 1);
        QCOMPARE(complete(kBinaryToDecimal), QString());
        const QSettings settings(m_path, QSettings::IniFormat);
        QCOMPARE(settings.value(ProgressTracker::flagKey(kBinaryToDecimal)).toBool(), true);
        QCOMPARE(settings.value(ProgressTracker::flagKey("binary_to_text")).toBool(), true);
        QCOMPARE(settings.value(QStringLiteral("Window/size")).toSize(), QSize(800, 600));
        QCOMPARE(filesBeside(m_path), QStringList{"Tavorin.conf"});
    }
};

TAVORIN_TEST_MAIN(TestPreferenceFile)
#include "tst_preferencefile.moc"
