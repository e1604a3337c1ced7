// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "persistence/progresstesting.h"
#include "preferencestore.h"
#include "progresstracker.h"
#include "services.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QLockFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace tavorin::test;

// Drives the progress store through the shared services and checks both its answers and the INI
// file it leaves. Before each test or data row the old file is removed and the store restarted on
// that path, so a row starts with no lesson completed. Tests complete lessons and ask for counts
// through futures, and wait for a write to finish before they read what it saved. Restarting
// stands for a new run of the program, which has to load its counts from the file again.
class TestProgressTracker : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    int answer(const QFuture<int> &future)
    {
        // An unfinished future gives -1, a count no test expects, so the caller's comparison
        // fails; result() would block here instead.
        if (!finishes(future))
            return -1;
        return future.result();
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("Tavorin/Tavorin.conf"));
        QFile::remove(m_path);
        tavorin::test::restartStore(m_path);
    }

    // Moves the store off the path in m_dir while that folder still exists; it is deleted with the
    // test object.
    void cleanupTestCase() { tavorin::test::restartStore(); }

    void countsCompletedLessons_data()
    {
        QTest::addColumn<QStringList>("completed");
        QTest::addColumn<int>("count");
        QTest::newRow("fresh user") << QStringList{} << 0;
        QTest::newRow("one lesson") << QStringList{"binary_to_decimal"} << 1;
        QTest::newRow("same lesson twice") << QStringList{"text_to_binary", "text_to_binary"} << 1;
        QTest::newRow("all four") << ProgressTracker::lessonKeys() << 4;
        // Case matters: "Binary_To_Decimal" differs from a lesson's key only in its capitals and
        // adds nothing to the count.
        QTest::newRow("not a lesson key") << QStringList{"history", "Binary_To_Decimal"} << 0;
        QTest::newRow("not a lesson key beside one") << QStringList{"binary_to_text", "chart"} << 1;
    }

    // The counts hold in the run that completed the lessons and after a restart.
    void countsCompletedLessons()
    {
        QFETCH(QStringList, completed);
        QFETCH(int, count);
        for (const QString &key : completed) {
            const QFuture<void> write = tavorin::test::services().progress().completeLesson(key);
            QVERIFY(finishes(write));
            QCOMPARE(failureOf(write), QString());
        }
        // The first pass asks the store that took the writes, the second one that knows only the
        // file.
        for (const bool restarted : {false, true}) {
            if (restarted)
                tavorin::test::restartStore(m_path);
            QCOMPARE(answer(tavorin::test::services().progress().getCompletedCount()), count);
            // Two sections are open from the start and each different lesson opens one more: the
            // same lesson twice counts 1 and gives 3.
            QCOMPARE(answer(tavorin::test::services().progress().getUnlockedHistorySections()),
                     count + 2);
        }
        // Every key is stored, counted or not.
        const QSettings settings(m_path, QSettings::IniFormat);
        for (const QString &key : completed)
            QVERIFY2(settings.value(ProgressTracker::flagKey(key)).toBool(), qPrintable(key));
    }

    // A history opened right after a lesson's last page counts it while the write still waits
    // (here for another Tavorin that holds the file's lock).
    void countsACompletionBeforeItIsOnDisk()
    {
        // QLockFile does not create folders, and init() removes only the file, so the folder must
        // be made before the lock is taken.
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        // Asked before the lock is held and with no file there, this sets the starting point: no
        // lessons, 2 sections.
        QCOMPARE(answer(tavorin::test::services().progress().getUnlockedHistorySections()), 2);
        QLockFile otherTavorin(m_path + QStringLiteral(".lock"));
        QVERIFY(otherTavorin.lock());

        const QFuture<void> write =
            tavorin::test::services().progress().completeLesson(QStringLiteral("binary_to_text"));
        // The two checks below show that this 3, the 2 from before plus the waiting lesson, was
        // answered while nothing was on disk.
        QCOMPARE(answer(tavorin::test::services().progress().getUnlockedHistorySections()), 3);
        QVERIFY(!write.isFinished());
        QVERIFY(!QFile::exists(m_path));

        // The write cannot finish while the lock is held, so release comes before the wait.
        otherTavorin.unlock();
        QVERIFY(finishes(write));
        QCOMPARE(failureOf(write), QString());
        QCOMPARE(contentOf(m_path),
                 QByteArray("[General]\nlearning_completed_binary_to_text=true\n"));
    }

    // Callers that come while the first load runs share it; later reads come from memory even if
    // the file changes meanwhile.
    void loadsOncePerRun()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        QVERIFY(writeFile(m_path, "[General]\nlearning_completed_binary_to_decimal=true\n"));
        const QFuture<int> first = tavorin::test::services().progress().getCompletedCount();
        const QFuture<int> second =
            tavorin::test::services().progress().getUnlockedHistorySections();
        // Checked after both calls: the first is still open, so the second was asked during the
        // load. The one flag in the file gives 1 lesson and 1 + 2 = 3 sections.
        QVERIFY(!first.isFinished());
        QCOMPARE(answer(first), 1);
        QCOMPARE(answer(second), 3);

        // With the flag gone from the file, another read of it would give 0.
        QVERIFY(writeFile(m_path, "[General]\n"));
        QCOMPARE(answer(tavorin::test::services().progress().getCompletedCount()), 1);
    }

    void answersOnTheCallingThread()
    {
        QThread *answeredOn = nullptr;
        // A continuation without a context runs on the thread that finishes the future, or at once
        // on this one if it is already finished, so the lambda records where the answer arrived.
        const QFuture<void> chain = tavorin::test::services().progress().getCompletedCount().then(
            [&answeredOn](int) { answeredOn = QThread::currentThread(); });
        QVERIFY(finishes(chain));
        QCOMPARE(answeredOn, QThread::currentThread());
    }

    void keepsTheUsersOwnFile_data()
    {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<bool>("inConfigHome");
        QTest::newRow("XDG_CONFIG_HOME") << configFolder().toLocal8Bit() << true;
        QTest::newRow("XDG_CONFIG_HOME unset") << QByteArray() << false;
        // The XDG base directory rules: a relative path is invalid and ignored.
        QTest::newRow("XDG_CONFIG_HOME relative") << QByteArray("tavorin-config") << false;
    }

    // Without a file named, the store keeps the user's own file where the platform puts Qt
    // programs' INI files, in a form a person can read and edit, wherever Tavorin was started.
    void keepsTheUsersOwnFile()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(bool, inConfigHome);
        const QTemporaryDir home;
        const QByteArray realHome = qgetenv("HOME");
        const QString startedIn = QDir::currentPath();
        // Set up before anything is changed, because a failing QVERIFY returns early. The store
        // restarts last, once the environment and the working folder are back.
        const auto restore = qScopeGuard([realHome, startedIn] {
            qputenv("HOME", realHome);
            qputenv("XDG_CONFIG_HOME", configFolder().toLocal8Bit());
            QDir::setCurrent(startedIn);
            tavorin::test::restartStore();
        });
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", configHome);
        // A relative XDG_CONFIG_HOME would resolve against this folder, which is why the last
        // check looks for "tavorin-config" here.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        tavorin::test::restartStore();

        const QFuture<void> write = tavorin::test::services().progress().completeLesson(
            QStringLiteral("decimal_to_binary"));
        QVERIFY(finishes(write));
        QCOMPARE(failureOf(write), QString());
        const QString folder = inConfigHome ? configFolder() : home.filePath(".config");
        QCOMPARE(contentOf(folder + QStringLiteral("/Tavorin/Tavorin.conf")),
                 QByteArray("[General]\nlearning_completed_decimal_to_binary=true\n"));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("tavorin-config"))));
    }
};

TAVORIN_TEST_MAIN(TestProgressTracker)
#include "tst_progresstracker.moc"
