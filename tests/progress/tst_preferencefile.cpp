/*
 * Puts the stored lesson progress through real faults on disk, such as damaged content, missing
 * permissions, a read-only mount and a full disk, and compares the file's bytes, the count and the
 * error text afterwards. init() points the shared store at a path in a new temporary folder, and
 * most tests then work through complete() and completedCount(), which turn futures into plain
 * values. A second resetShared() with the same path stands for a restart: counts before it can
 * come from memory, counts after it must come from the file. Rows that need root rights, or the
 * lack of them, skip themselves.
 */
#include "app/startup.h"
#include "progress/preferencestore.h"
#include "progress/progresstracker.h"
#include "progresstesting.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

using namespace tavorin::test;

namespace {

// The lesson most tests complete. Its flag in the file is this key behind "learning_completed_",
// as the expected contents below show.
const QString kBinaryToDecimal = QStringLiteral("binary_to_decimal");
// A sound file with one lesson done, and a different one from kBinaryToDecimal, so completing that
// takes the count from 1 to 2.
const QByteArray kOneFlag = "[General]\nlearning_completed_binary_to_text=true\n";

// A small tmpfs, to fill a disk or make one read-only for real. Needs the right to mount.
class Tmpfs
{
public:
    // The folder is made first because mount() needs an existing one. A failed mount is not
    // reported here, so callers ask isMounted() and skip the test.
    explicit Tmpfs(const QString &folder) : m_folder(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        // 64 KiB is sixteen blocks of 4096 bytes, few enough to fill at once and to reckon with in
        // whole blocks.
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~Tmpfs()
    {
        // Without a mount of its own there is nothing to detach. MNT_DETACH takes the mount away
        // even if a file under it is still open, so the temporary folder can be removed later.
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    Tmpfs(const Tmpfs &) = delete;
    Tmpfs &operator=(const Tmpfs &) = delete;

    bool isMounted() const { return m_mounted; }
    // Remounts in place, so files already written stay readable. What a test needs on the disk has
    // to be written before this call.
    bool makeReadOnly()
    {
        return ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                       "size=64k") == 0;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

// Fills the disk under folder, then frees the given number of bytes again.
bool fillDisk(const QString &folder, qint64 leaveFree)
{
    // Unbuffered, so that a write meets the full disk at once instead of succeeding into a buffer.
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    // Ends at the first write that is short or fails, which is how the full disk shows.
    while (filler.write(block) == block.size()) {
    }
    // Shrinking the file gives its last blocks back: a filler of 36864 bytes with leaveFree 12288
    // is cut to 24576. The lower bound of 0 covers a filler smaller than what should be free.
    return filler.resize(qMax<qint64>(0, filler.size() - leaveFree));
}

// Hidden entries are listed too, so a leftover temporary or lock file shows up even if its name
// starts with a dot. Sorting by name makes the list comparable.
QStringList filesBeside(const QString &path)
{
    return QFileInfo(path).dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                           QDir::Name);
}

} // namespace

// The faults the preference file must survive, each on real files: nothing already stored is
// lost, and every failure is reported as one.
class TestPreferenceFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The file the shared store works on. Set through useFolder(), so that it and the store agree.
    QString m_path;

    // Gives -1, which is no possible count, if the load hangs or fails. result() is reached only
    // after both checks, as it would wait on an unfinished future and rethrow a failure.
    int completedCount()
    {
        const QFuture<int> count = ProgressTracker::getCompletedCount();
        return finishes(count) && failureOf(count).isEmpty() ? count.result() : -1;
    }

    // An empty string means the flag was stored; otherwise it is the error's text. A write that
    // hangs gets a text of its own, so it cannot pass for a success.
    QString complete(const QString &lessonKey)
    {
        const QFuture<void> write = ProgressTracker::completeSection(lessonKey);
        return finishes(write) ? failureOf(write) : QStringLiteral("never finished");
    }

    // Starts a new store on the file under this folder. The folders themselves are not created
    // here, since some tests need them to be missing or blocked.
    void useFolder(const QString &folder)
    {
        m_path = folder + QStringLiteral("/Tavorin/Tavorin.conf");
        PreferenceStore::resetShared(m_path);
    }

private slots:
    // Runs before each data row, so no row sees files of the one before: replacing m_dir deletes
    // the previous temporary folder.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        useFolder(m_dir->path());
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    }

    // Also runs after a failed row, so the shared store no longer points into a folder that the
    // next init() deletes.
    void cleanup() { PreferenceStore::resetShared(); }

    // Each row gives the file's bytes, how many lessons count in them, the exact bytes after one
    // more completion, and whether a copy of the original must remain.
    void keepsWhatADamagedFileHolds_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("readable");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("keptAside");

        const QByteArray justTheNewFlag = "[General]\nlearning_completed_binary_to_decimal=true\n";
        // The length is passed because the bytes contain zeros; read as a C string they would end
        // after the first eight.
        QTest::newRow("binary junk") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe=\x01", 19)
                                     << 0 << justTheNewFlag << true;
        // The whole line survives and counts. The cut one has no "=" and is dropped, so the new
        // flag follows directly.
        QTest::newRow("half an INI")
            << QByteArray(
                   "[General]\nlearning_completed_text_to_binary=true\nlearning_completed_bin")
            << 1
            << QByteArray("[General]\nlearning_completed_text_to_binary=true\n"
                          "learning_completed_binary_to_decimal=true\n")
            << true;
        // "tr" is no boolean, so the flag neither counts nor reaches the new file, although its
        // key is whole.
        QTest::newRow("cut in a value")
            << QByteArray("[General]\nlearning_completed_text_to_binary=tr") << 0 << justTheNewFlag
            << true;
        // An unreadable value costs its own flag and not the one after it: 1 counts before the
        // completion, 2 after.
        QTest::newRow("a value that is not a boolean")
            << QByteArray("[General]\nlearning_completed_binary_to_text=yes\n"
                          "learning_completed_decimal_to_binary=true\n")
            << 1
            << QByteArray("[General]\nlearning_completed_decimal_to_binary=true\n"
                          "learning_completed_binary_to_decimal=true\n")
            << true;
        // Damage in the middle loses just its own line; the flags on both sides stay, in their
        // order.
        QTest::newRow("junk between two flags")
            << QByteArray("[General]\nlearning_completed_binary_to_text=true\n\x01\x02\xc3(\n"
                          "learning_completed_decimal_to_binary=true\n")
            << 2
            << QByteArray("[General]\nlearning_completed_binary_to_text=true\n"
                          "learning_completed_decimal_to_binary=true\n"
                          "learning_completed_binary_to_decimal=true\n")
            << true;
        QTest::newRow("a section header cut short")
            << QByteArray("[Gen") << 0 << justTheNewFlag << true;
        // Spaces around "=", capitals, a comment and keys ahead of a section header are not
        // damage. The rewrite names the section, drops the comment, keeps TRUE as written, and
        // puts the new flag at the end of [General], ahead of [Window]. The flag set to false does
        // not count, hence 1.
        QTest::newRow("edited by hand, but sound")
            << QByteArray("; reset for the new class\nlearning_completed_binary_to_text = TRUE\n"
                          "learning_completed_text_to_binary=false\n\n[Window]\nwidth=800\n")
            << 1
            << QByteArray("[General]\nlearning_completed_binary_to_text=TRUE\n"
                          "learning_completed_text_to_binary=false\n"
                          "learning_completed_binary_to_decimal=true\n\n[Window]\nwidth=800\n")
            << false;
        // An empty file is a sound one without flags, so no copy is kept.
        QTest::newRow("empty") << QByteArray() << 0 << justTheNewFlag << false;
    }

    // What can be read counts, unreadable flags count as not completed, a new completion is
    // still stored, and the damaged file is kept aside, byte for byte, before it is replaced.
    void keepsWhatADamagedFileHolds()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, readable);
        QFETCH(QByteArray, after);
        QFETCH(bool, keptAside);
        QVERIFY(writeFile(m_path, before));

        // Counting first makes the store load the damaged file before the completion replaces it.
        QCOMPARE(completedCount(), readable);
        QCOMPARE(complete(kBinaryToDecimal), QString());
        QCOMPARE(completedCount(), readable + 1);
        QCOMPARE(contentOf(m_path), after);

        const QStringList aside = QFileInfo(m_path).dir().entryList({"Tavorin.conf.damaged-*"});
        QCOMPARE(aside.size(), keptAside ? 1 : 0);
        if (keptAside)
            QCOMPARE(contentOf(QFileInfo(m_path).dir().filePath(aside.constFirst())), before);

        // After the restart the same count has to come from the rewritten file. The further
        // completion shows that this file is sound: it must not lead to a second copy.
        PreferenceStore::resetShared(m_path);
        QCOMPARE(completedCount(), readable + 1);
        QCOMPARE(complete(QStringLiteral("text_to_binary")), QString());
        QCOMPARE(QFileInfo(m_path).dir().entryList({"Tavorin.conf.damaged-*"}).size(),
                 keptAside ? 1 : 0);
    }

    void keepsAnUnreadableFileAside_data()
    {
        QTest::addColumn<bool>("folderInItsPlace");
        QTest::newRow("a folder in its place") << true;
        QTest::newRow("no permission to read") << false;
    }

    // Loading fails (and is tried again later); a completion moves the file aside unopened and
    // starts a new one.
    void keepsAnUnreadableFileAside()
    {
        QFETCH(bool, folderInItsPlace);
        if (folderInItsPlace) {
            // Creating a folder inside m_path makes m_path itself a folder, and one that is not
            // empty, so it cannot simply be removed to make room.
            QVERIFY(QDir().mkpath(m_path + QStringLiteral("/notes")));
        } else {
            if (::geteuid() == 0)
                QSKIP("Permissions do not stop root from reading a file");
            QVERIFY(writeFile(m_path, kOneFlag));
            // The file cannot be opened for reading, but its folder stays writable, so it can
            // still be renamed.
            QVERIFY(QFile::setPermissions(m_path, QFileDevice::WriteOwner));
        }

        // completedCount() would turn the failure into -1, and here the error's text matters.
        const QFuture<int> count = ProgressTracker::getCompletedCount();
        QVERIFY(finishes(count));
        QVERIFY(failureOf(count).startsWith(QStringLiteral("Could not read ") + m_path));

        // The new file starts from nothing, so it holds this flag alone and the count below is 1,
        // even in the row whose old file had a completed lesson.
        QCOMPARE(complete(kBinaryToDecimal), QString());
        QCOMPARE(contentOf(m_path),
                 QByteArray("[General]\nlearning_completed_binary_to_decimal=true\n"));
        const QStringList aside = QFileInfo(m_path).dir().entryList({"Tavorin.conf.unreadable-*"});
        QCOMPARE(aside.size(), 1);
        // The kind of entry shows that the original itself was moved: a folder in the first row, a
        // file in the second.
        QCOMPARE(QFileInfo(QFileInfo(m_path).dir().filePath(aside.constFirst())).isDir(),
                 folderInItsPlace);
        QCOMPARE(completedCount(), 1);
    }

    void countsForThisRunWhenTheFolderCannotBeWritten_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a file where the folder should be") << QStringLiteral("file");
        QTest::newRow("a read-only disk") << QStringLiteral("read-only");
        QTest::newRow("no permission to write") << QStringLiteral("permission");
    }

    void countsForThisRunWhenTheFolderCannotBeWritten()
    {
        QFETCH(QString, how);
        const QString folder = m_dir->filePath(QStringLiteral("config"));
        // Stays empty in the rows without a mount. When set, it unmounts as the test returns, also
        // on a skip or a failed check.
        std::unique_ptr<Tmpfs> disk;
        QByteArray before;
        if (how == QLatin1String("file")) {
            // A plain file under this name means that no folder can be created at the path.
            QVERIFY(writeFile(folder, "not a folder"));
        } else if (how == QLatin1String("read-only")) {
            disk = std::make_unique<Tmpfs>(folder);
            if (!disk->isMounted())
                QSKIP("Mounting a file system is not permitted here");
        } else if (::geteuid() == 0) {
            QSKIP("Permissions do not stop root from writing");
        }
        useFolder(folder);
        if (how != QLatin1String("file")) {
            // The folder and file are made after the mount, or the mount would hide them, and
            // before writing is taken away.
            QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
            before = kOneFlag;
            QVERIFY(writeFile(m_path, before));
            if (disk)
                QVERIFY(disk->makeReadOnly());
            else
                QVERIFY(QFile::setPermissions(QFileInfo(m_path).absolutePath(),
                                              QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        // Gives the write permission back however the test ends, since the temporary folder could
        // not be emptied without it.
        const auto restore = qScopeGuard([this] {
            QFile::setPermissions(QFileInfo(m_path).absolutePath(), QFileDevice::ReadOwner |
                                                                        QFileDevice::WriteOwner |
                                                                        QFileDevice::ExeOwner);
        });
        // The row with a file in the folder's place has nothing stored, so it expects 0, then 1,
        // then 0; the others expect 1, then 2, then 1.
        const int stored = before.isEmpty() ? 0 : 1;

        QVERIFY(!complete(kBinaryToDecimal).isEmpty());
        // The failed save still counts in memory for this run. The restart below forgets it, as it
        // never reached the disk.
        QCOMPARE(completedCount(), stored + 1);
        if (!before.isEmpty())
            QCOMPARE(contentOf(m_path), before);

        PreferenceStore::resetShared(m_path);
        QCOMPARE(completedCount(), stored);
    }

    void reportsAFullDisk_data()
    {
        QTest::addColumn<qint64>("leaveFree");
        QTest::addColumn<QString>("failingStep");
        QTest::newRow("no room at all") << qint64(0) << QStringLiteral("Could not lock ");
        // Three free blocks, 12288 bytes, hold a lock file but not a new copy of a file of more
        // than 24 KiB, so the failure moves from locking to saving.
        QTest::newRow("room for the lock file only")
            << qint64(3 * 4096) << QStringLiteral("Could not save ");
    }

    // The old file stays whole and nothing half-written is left beside it. Once there is room
    // again, the next completion also stores the one that failed.
    void reportsAFullDisk()
    {
        QFETCH(qint64, leaveFree);
        QFETCH(QString, failingStep);
        const QString folder = m_dir->filePath(QStringLiteral("disk"));
        Tmpfs disk(folder);
        if (!disk.isMounted())
            QSKIP("Mounting a file system is not permitted here");
        useFolder(folder);
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        // Large enough that a new copy cannot fit where the lock file can.
        const QByteArray before = kOneFlag + "\n[Notes]\ntext=" + QByteArray(24 * 1024, 'n') + '\n';
        QVERIFY(writeFile(m_path, before));
        // Loads the file while there is still room, so the completion is the step that meets the
        // full disk.
        QCOMPARE(completedCount(), 1);
        QVERIFY(fillDisk(folder, leaveFree));

        const QString error = complete(kBinaryToDecimal);
        QVERIFY2(error.startsWith(failingStep + m_path), qPrintable(error));
        QCOMPARE(contentOf(m_path), before);
        // Neither a lock file nor a partial copy may remain. The filler does not show here, as it
        // lies one folder higher.
        QCOMPARE(filesBeside(m_path), QStringList{"Tavorin.conf"});
        QCOMPARE(completedCount(), 2);

        // Removing the filler makes room again for the next save.
        QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
        QCOMPARE(complete(QStringLiteral("text_to_binary")), QString());
        PreferenceStore::resetShared(m_path);
        // One lesson from the old file, the one whose save failed, and the one just completed.
        QCOMPARE(completedCount(), 3);
        QCOMPARE(QSettings(m_path, QSettings::IniFormat).value("Notes/text").toByteArray().size(),
                 24 * 1024);
    }

    // Two Tavorin windows, each finishing lessons at the same time: every flag of both lands.
    void mergesTheWritesOfTwoTavorins()
    {
        // Two separate stores on one path, each with its own memory, so the file is where their
        // flags have to come together.
        PreferenceStore first(m_path);
        PreferenceStore second(m_path);
        QList<QFuture<void>> writes;
        for (int i = 0; i < 10; ++i) {
            // Both stores get their writes before the first one is waited for, so the writes can
            // overlap. The keys differ, so a write that replaced the other store's flags would
            // leave fewer than 20.
            writes << first.setBool(QStringLiteral("first_%1").arg(i), true)
                   << second.setBool(QStringLiteral("second_%1").arg(i), true);
        }
        for (const QFuture<void> &write : std::as_const(writes)) {
            QVERIFY(finishes(write));
            QCOMPARE(failureOf(write), QString());
        }
        const QSettings settings(m_path, QSettings::IniFormat);
        for (const QString &key : settings.allKeys())
            QCOMPARE(settings.value(key).toString(), QStringLiteral("true"));
        QCOMPARE(settings.allKeys().size(), 20);
    }

    // The file stays one that QSettings, and a person, can read and edit.
    void sharesItsFileWithQSettings()
    {
        {
            // The inner scope matters: QSettings writes its changes to the file at the latest when
            // it is destroyed, and the store must find them there.
            QSettings settings(m_path, QSettings::IniFormat);
            settings.setValue(ProgressTracker::flagKey("binary_to_text"), true);
            // QSettings saves a QSize in a notation of its own, which the store has to carry over
            // unchanged when it rewrites the file.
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
