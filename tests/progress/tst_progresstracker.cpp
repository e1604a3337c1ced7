#include "app/startup.h"
#include "progress/preferencestore.h"
#include "progress/progresstracker.h"
#include "progresstesting.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace tavorin::test;

class TestProgressTracker : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    int answer(const QFuture<int> &future)
    {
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
        PreferenceStore::resetShared(m_path);
    }

    void cleanupTestCase() { PreferenceStore::resetShared(); }

    void countsCompletedLessons_data()
    {
        QTest::addColumn<QStringList>("completed");
        QTest::addColumn<int>("count");
        QTest::newRow("fresh user") << QStringList{} << 0;
        QTest::newRow("one lesson") << QStringList{"binary_to_decimal"} << 1;
        QTest::newRow("same lesson twice") << QStringList{"text_to_binary", "text_to_binary"} << 1;
        QTest::newRow("all four") << ProgressTracker::lessonKeys() << 4;
        QTest::newRow("not a lesson key") << QStringList{"history", "Binary_To_Decimal"} << 0;
        QTest::newRow("not a lesson key beside one") << QStringList{"binary_to_text", "chart"} << 1;
    }

    // The counts hold in the run that completed the lessons and after a restart.
    void countsCompletedLessons()
    {
        QFETCH(QStringList, completed);
        QFETCH(int, count);
        for (const QString &key : completed) {
            const QFuture<void> write = ProgressTracker::completeSection(key);
            QVERIFY(finishes(write));
            QCOMPARE(failureOf(write), QString());
        }
        for (const bool restarted : {false, true}) {
            if (restarted)
                PreferenceStore::resetShared(m_path);
            QCOMPARE(answer(ProgressTracker::getCompletedCount()), count);
            QCOMPARE(answer(ProgressTracker::getUnlockedHistorySections()), count + 2);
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
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        QLockFile otherTavorin(m_path + QStringLiteral(".lock"));
        QVERIFY(otherTavorin.lock());

        const QFuture<void> write =
            ProgressTracker::completeSection(QStringLiteral("binary_to_text"));
        QCOMPARE(answer(ProgressTracker::getUnlockedHistorySections()), 3);
        QVERIFY(!write.isFinished());
        QVERIFY(!QFile::exists(m_path));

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
        const QFuture<int> first = ProgressTracker::getCompletedCount();
        const QFuture<int> second = ProgressTracker::getUnlockedHistorySections();
        QVERIFY(!first.isFinished());
        QCOMPARE(answer(first), 1);
        QCOMPARE(answer(second), 3);

        QVERIFY(writeFile(m_path, "[General]\n"));
        QCOMPARE(answer(ProgressTracker::getCompletedCount()), 1);
    }

    void answersOnTheCallingThread()
    {
        QThread *answeredOn = nullptr;
        const QFuture<void> chain = ProgressTracker::getCompletedCount().then(
            [&answeredOn](int) { answeredOn = QThread::currentThread(); });
        QVERIFY(finishes(chain));
        QCOMPARE(answeredOn, QThread::currentThread());
    }

    // Without a file named, the store keeps the user's own file where the platform puts Qt
    // programs' INI files, in a form a person can read and edit.
    void keepsTheUsersOwnFile()
    {
        PreferenceStore::resetShared();
        const QString expected = configFolder() + QStringLiteral("/Tavorin/Tavorin.conf");
        const QFuture<void> write =
            ProgressTracker::completeSection(QStringLiteral("decimal_to_binary"));
        QVERIFY(finishes(write));
        QCOMPARE(failureOf(write), QString());
        QCOMPARE(contentOf(expected),
                 QByteArray("[General]\nlearning_completed_decimal_to_binary=true\n"));
    }
};

TAVORIN_TEST_MAIN(TestProgressTracker)
#include "tst_progresstracker.moc"
