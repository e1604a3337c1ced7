// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "persistence/progresstesting.h"
#include "practice/drillfixture.h"
#include "practiceprogress.h"
#include "preferencestore.h"
#include "progresstracker.h"
#include "services.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QLockFile>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

using namespace tavorin::test;
using practice::Record;
using Stored = QHash<QString, QString>;

namespace {

const QByteArray kOtherGroups = "[General]\nlearning_completed_binary_to_text=true\n\n"
                                "[Window]\nsize=800x600\n";

// The record after the answers ('R' right, 'W' wrong), each given on a drill as a learner gives
// it, to the same question.
Record answer(Drill drill, const QString &verdicts, QVariant question = 13)
{
    const std::unique_ptr<DrillState> state = drillAsking(drill, question);
    for (const QChar verdict : verdicts)
        answerRightOrWrong(*state, drill, question, verdict == u'R');
    return state->record();
}

// One more answer counted in the store, as a drill's save counts it.
void countAnswer(PreferenceStore &store, const QString &key)
{
    store.change({preferencefile::Change::Kind::Add, key, {}, 1, practice::kLargestCount});
}

} // namespace

// The practice record on disk: kept across runs in its own group, read safely when damaged,
// merged when two Tavorins answer at once, and reset alone.
class TestPracticeProgress : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    // A restart of Tavorin: a new store, loaded from the file.
    bool restart()
    {
        tavorin::test::restartStore(m_path);
        return finishes(tavorin::test::services().practice().load());
    }

private slots:
    void readsWhatTheFileHolds_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<Record>("record");
        const auto k = [](practice::Field field) {
            return practice::key(Drill::BinaryToDecimal, field);
        };
        using enum practice::Field;
        QTest::newRow("missing") << Stored{} << Record{};
        QTest::newRow("written by Tavorin") << Stored{{k(Answered), "42"},
                                                      {k(Right), "36"},
                                                      {k(Streak), "4"},
                                                      {k(Best), "12"},
                                                      {k(Missed), "13,200,7"}}
                                            << Record{42, 36, 4, 12, {13, 200, 7}};
        QTest::newRow("damaged counts") << Stored{{k(Answered), "-3"},
                                                  {k(Right), "abc"},
                                                  {k(Streak), "99999999999"},
                                                  {k(Best), ""}}
                                        << Record{};
        QTest::newRow("right above answered, best below streak")
            << Stored{{k(Answered), "5"}, {k(Right), "9"}, {k(Streak), "6"}, {k(Best), "2"}}
            << Record{5, 5, 6, 6, {}};
        QTest::newRow("a damaged list") << Stored{{k(Missed), "13, x,256,13,-1,1,2,3,4,5,6,7,8"}}
                                        << Record{0, 0, 0, 0, {13, 1, 2, 3, 4, 5, 6, 7}};
    }
    void readsWhatTheFileHolds()
    {
        QFETCH(Stored, stored);
        QFETCH(Record, record);
        const auto read = [&stored](const QString &key) -> std::optional<QString> {
            return stored.contains(key) ? std::optional<QString>(stored.value(key)) : std::nullopt;
        };
        QCOMPARE(practice::readRecord(Drill::BinaryToDecimal, read), record);
        // Written back as read.
        Stored tidied = stored;
        tidied.insert(practice::tidied(stored));
        QCOMPARE(practice::readRecord(Drill::BinaryToDecimal,
                                      [&tidied](const QString &key) -> std::optional<QString> {
                                          return tidied.contains(key) ? tidied.value(key)
                                                                      : std::optional<QString>();
                                      }),
                 record);
        // Tidied once is tidy: every value now reads as it is written.
        QCOMPARE(practice::tidied(tidied), Stored{});
        QCOMPARE(practice::readMissed(Drill::BinaryToText, QStringLiteral("a,B,ab,1,a")),
                 (QList<QVariant>{"a", "B"}));
    }

    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("Tavorin/Tavorin.conf"));
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        QVERIFY(writeFile(m_path, kOtherGroups));
        QVERIFY(restart());
    }

    void cleanupTestCase() { tavorin::test::restartStore(); }

    // Written under [Practice], read back after a restart; the other groups stay as they were.
    void keepsTheRecordAcrossRuns()
    {
        const Record record = answer(Drill::BinaryToDecimal, "RRWR");
        QCOMPARE(record, (Record{4, 3, 1, 2, {}}));
        answer(Drill::BinaryToText, "W", "b");
        QVERIFY(finishes(tavorin::test::currentStore().saveAgain()));
        const QByteArray file = contentOf(m_path);
        QVERIFY2(file.startsWith(kOtherGroups + "\n[Practice]\n"), file);
        QByteArrayList practice = file.mid(kOtherGroups.size() + 12).split('\n');
        std::sort(practice.begin(), practice.end());
        QCOMPARE(practice,
                 (QByteArrayList{"", "binary_to_decimal_answered=4", "binary_to_decimal_best=2",
                                 "binary_to_decimal_missed=", "binary_to_decimal_right=3",
                                 "binary_to_decimal_streak=1", "binary_to_text_answered=1",
                                 "binary_to_text_best=0", "binary_to_text_missed=b",
                                 "binary_to_text_right=0", "binary_to_text_streak=0"}));
        QVERIFY(restart());
        QCOMPARE(tavorin::test::services().practice().record(Drill::BinaryToDecimal), record);
        QCOMPARE(tavorin::test::services().practice().record(Drill::BinaryToText),
                 (Record{1, 0, 0, 0, {"b"}}));
        QCOMPARE(tavorin::test::services().practice().record(Drill::TextToBinary), Record{});
    }

    // Damaged values count as 0 and are written back tidied at the next save; a sound value stays
    // as it is, even where it reads otherwise beside the others; nothing else in the file is lost.
    void readsADamagedRecordSafely()
    {
        QVERIFY(writeFile(m_path, kOtherGroups + "\n[Practice]\nbinary_to_decimal_answered=-3\n"
                                                 "binary_to_decimal_right=abc\n"
                                                 "binary_to_decimal_streak=99999999999\n"
                                                 "binary_to_decimal_missed=7,x,7\n"
                                                 "decimal_to_binary_right=5\nforeign=1\n"));
        QVERIFY(restart());
        QCOMPARE(tavorin::test::services().practice().record(Drill::BinaryToDecimal),
                 (Record{0, 0, 0, 0, {7}}));
        QCOMPARE(tavorin::test::services().practice().record(Drill::DecimalToBinary), Record{});
        answer(Drill::TextToBinary, "R", "A");
        QVERIFY(finishes(tavorin::test::currentStore().saveAgain()));
        const QByteArray file = contentOf(m_path);
        QVERIFY2(file.startsWith(kOtherGroups), file);
        for (const char *line :
             {"binary_to_decimal_answered=0\n", "binary_to_decimal_right=0\n",
              "binary_to_decimal_streak=0\n", "binary_to_decimal_missed=7\n",
              "decimal_to_binary_right=5\n", "foreign=1\n", "text_to_binary_answered=1\n"})
            QVERIFY2(file.contains(line), line);
    }

    // Two Tavorins answering at once: every answer of both is counted.
    void twoTavorinsLoseNoAnswer()
    {
        PreferenceStore other(m_path);
        QVERIFY(finishes(other.load()));
        const QString answered = QStringLiteral("Practice/binary_to_decimal_answered");
        // Round by round, both save at the same moment; each answers twice per round.
        for (int round = 0; round < 10; ++round) {
            QList<QFuture<void>> saves;
            for (PreferenceStore *store : {&tavorin::test::currentStore(), &other}) {
                countAnswer(*store, answered);
                saves.append(store->saveAgain());
                countAnswer(*store, answered);
                saves.append(store->saveAgain());
            }
            for (const QFuture<void> &save : std::as_const(saves))
                QVERIFY(finishes(save));
        }
        QVERIFY(restart());
        QCOMPARE(tavorin::test::services().practice().record(Drill::BinaryToDecimal).answered, 40);
    }

    // An answer given while the save before it waits for the lock is written once, by the next
    // save, not again with it.
    void countsAnAnswerOnceWhileASaveWaits()
    {
        QLockFile otherProgram(m_path + QStringLiteral(".lock"));
        QVERIFY(otherProgram.lock());
        auto held = std::make_shared<QSemaphore>();
        preferencefile::LockPatience patience;
        patience.onHeld = [held] { held->release(); };
        PreferenceStore &store = tavorin::test::currentStore();
        store.setLockPatience(patience);
        const QString answered = QStringLiteral("Practice/binary_to_decimal_answered");
        countAnswer(store, answered);
        const QFuture<void> first = store.saveAgain();
        QVERIFY(held->tryAcquire(1, 5000)); // the first save has its values and waits
        countAnswer(store, answered);
        const QFuture<void> second = store.saveAgain();
        otherProgram.unlock();
        QVERIFY(finishes(first) && finishes(second));
        QVERIFY(restart());
        QCOMPARE(tavorin::test::services().practice().record(Drill::BinaryToDecimal).answered, 2);
    }

    void aResetStaysWhileASaveWaits_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("the waiting save lands") << false;
        QTest::newRow("the waiting save fails, the next lands") << true;
    }

    // A reset while the save before it waits for the lock: once the saves land, nothing from
    // before the reset is back, in memory or in the file, and counting starts again from it;
    // also when the waiting save fails and gives its changes back to the next.
    void aResetStaysWhileASaveWaits()
    {
        QFETCH(bool, fails);
        PreferenceStore &store = tavorin::test::currentStore();
        PracticeProgress &progress = tavorin::test::services().practice();
        answer(Drill::BinaryToDecimal, "RRRRR");
        QVERIFY(finishes(store.saveAgain()));
        QLockFile otherProgram(m_path + QStringLiteral(".lock"));
        QVERIFY(otherProgram.lock());
        auto held = std::make_shared<QSemaphore>();
        preferencefile::LockPatience patience;
        patience.onHeld = [held] { held->release(); };
        if (fails)
            patience.limit = std::chrono::milliseconds(200);
        store.setLockPatience(patience);
        answer(Drill::BinaryToDecimal, "W");
        QVERIFY(held->tryAcquire(1, 5000)); // that answer's save waits with the old record
        const QFuture<void> reset = progress.reset();
        QCOMPARE(progress.record(Drill::BinaryToDecimal), Record{});
        if (fails) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not save the progress"));
            QVERIFY(finishes(reset));
            QVERIFY(store.saveFailure());
            QCOMPARE(progress.record(Drill::BinaryToDecimal), Record{});
        }
        otherProgram.unlock();
        QVERIFY(finishes(fails ? store.saveAgain() : reset));
        QVERIFY(!store.saveFailure());
        QCOMPARE(progress.record(Drill::BinaryToDecimal), Record{});
        QCOMPARE(contentOf(m_path), kOtherGroups);

        QCOMPARE(answer(Drill::BinaryToDecimal, "R"), (Record{1, 1, 1, 1, {}}));
        QVERIFY(finishes(store.saveAgain()));
        QVERIFY(restart());
        QCOMPARE(tavorin::test::services().practice().record(Drill::BinaryToDecimal),
                 (Record{1, 1, 1, 1, {}}));
    }

    // Reset clears [Practice] alone; a later save does not bring the old record back.
    void resetClearsOnlyThePracticeRecord()
    {
        answer(Drill::BinaryToDecimal, "RRW");
        QVERIFY(finishes(tavorin::test::currentStore().saveAgain()));
        QVERIFY(tavorin::test::services().practice().hasRecord());
        QVERIFY(finishes(tavorin::test::services().practice().reset()));
        QVERIFY(!tavorin::test::services().practice().hasRecord());
        QCOMPARE(contentOf(m_path), kOtherGroups);

        answer(Drill::DecimalToBinary, "R", 5);
        QVERIFY(finishes(tavorin::test::currentStore().saveAgain()));
        QVERIFY(restart());
        QCOMPARE(tavorin::test::services().practice().record(Drill::BinaryToDecimal), Record{});
        QCOMPARE(tavorin::test::services().practice().record(Drill::DecimalToBinary),
                 (Record{1, 1, 1, 1, {}}));
        QVERIFY(contentOf(m_path).startsWith(kOtherGroups));
    }
};

TAVORIN_TEST_MAIN(TestPracticeProgress)
#include "tst_practiceprogress.moc"
