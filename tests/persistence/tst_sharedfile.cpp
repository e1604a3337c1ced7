// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "inidocument.h"
#include "practiceprogress.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <memory>

namespace {

// Each practiser answers two drills in sessions of this many answers, four before the reset and
// four after it: 200 answers each.
constexpr int kSession = 25;
// Before the reset, long runs of right answers, so that a best from then would stand out.
const QString kBefore = QString(kSession - 1, u'R') + u'W';
// After it, runs of two at most, whatever streak a session starts from: each opens with a wrong
// answer.
const QString kAfter = QStringLiteral("WRR");
constexpr int kRightPerSessionAfter = 16; // of "WRRWRR...W", 25 long
constexpr int kBestAfter = 2;

QString storeKey(Drill drill, practice::Field field)
{
    return practice::kGroup + u'/' + practice::key(drill, field);
}

QString name(Drill drill)
{
    return practice::drillName(drill);
}

QStringList sessions(Drill first, Drill second, const QString &verdicts)
{
    const QString count = QString::number(kSession);
    return {QStringLiteral("answer"), name(first),  count, verdicts,
            QStringLiteral("answer"), name(second), count, verdicts};
}

} // namespace

Q_DECLARE_METATYPE(Drill)

// Three Tavorins answering on one preference file at once: one resets the practice record once
// the others have saved their answers of the first half, and two choose a language, one after the
// other. Each answer after the reset counts once, nothing from before it comes back, a drill
// answered by one of them keeps that one's streak and list, and the later language stays.
class TestSharedFile : public QObject
{
    Q_OBJECT

    static constexpr Drill kBothOfOneAndThree = Drill::BinaryToDecimal;
    static constexpr Drill kBothOfOneAndTwo = Drill::DecimalToBinary;
    static constexpr Drill kOnlyTwos = Drill::TextToBinary;
    static constexpr Drill kOnlyThrees = Drill::BinaryToText;

    QTemporaryDir m_dir;
    QString m_path;
    std::array<QString, 3> m_output;
    QHash<QString, QString> m_values;

    QString barrier(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // The record the practiser printed last for the drill, as "answered right streak best list".
    QStringList lastAnswered(int practiser, Drill drill) const
    {
        const QString prefix = QStringLiteral("answered ") + name(drill) + u' ';
        QStringList last;
        for (const QString &line : m_output[practiser].split(u'\n')) {
            if (line.startsWith(prefix))
                last = line.mid(prefix.size()).split(u' ');
        }
        return last;
    }

    QByteArray contentOf() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("Tavorin/Tavorin.conf"));
        const QStringList beforeReset = {QStringLiteral("wait"), barrier("all-started")};
        const QString reset = barrier("reset-landed");
        const QString french = barrier("french-landed");

        QStringList first = sessions(kBothOfOneAndThree, kBothOfOneAndTwo, kBefore);
        first << "language"
              << "de" << sessions(kBothOfOneAndThree, kBothOfOneAndTwo, kBefore) << "touch"
              << barrier("first-saved") << "wait" << reset
              << sessions(kBothOfOneAndThree, kBothOfOneAndTwo, kAfter) << "wait" << french
              << sessions(kBothOfOneAndThree, kBothOfOneAndTwo, kAfter) << "print";
        QStringList second = sessions(kBothOfOneAndTwo, kOnlyTwos, kBefore) +
                             sessions(kBothOfOneAndTwo, kOnlyTwos, kBefore);
        second << "wait" << barrier("first-saved") << "wait" << barrier("third-saved") << "reset"
               << "touch" << reset << sessions(kBothOfOneAndTwo, kOnlyTwos, kAfter) << "wait"
               << french << sessions(kBothOfOneAndTwo, kOnlyTwos, kAfter) << "print";
        QStringList third = sessions(kBothOfOneAndThree, kOnlyThrees, kBefore) +
                            sessions(kBothOfOneAndThree, kOnlyThrees, kBefore);
        third << "touch" << barrier("third-saved") << "wait" << reset
              << sessions(kBothOfOneAndThree, kOnlyThrees, kAfter) << "language"
              << "fr"
              << "touch" << french << sessions(kBothOfOneAndThree, kOnlyThrees, kAfter) << "print";

        // All three wait for one another's start, so that their first halves overlap.
        std::array<std::unique_ptr<QProcess>, 3> practisers;
        const std::array<QStringList, 3> scripts = {first, second, third};
        for (size_t i = 0; i < practisers.size(); ++i) {
            practisers[i] = std::make_unique<QProcess>();
            practisers[i]->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            practisers[i]->start(QStringLiteral(TAVORIN_PRACTISER),
                                 QStringList{m_path} + beforeReset + scripts[i]);
            QVERIFY(practisers[i]->waitForStarted());
        }
        QFile started(barrier("all-started"));
        QVERIFY(started.open(QIODevice::WriteOnly));
        for (size_t i = 0; i < practisers.size(); ++i) {
            QProcess &practiser = *practisers[i];
            // Well within the test's timeout, so that a stuck practiser's output is shown.
            const bool finished = practiser.waitForFinished(20000);
            m_output[i] = QString::fromUtf8(practiser.readAllStandardOutput());
            QVERIFY2(finished && practiser.exitStatus() == QProcess::NormalExit &&
                         practiser.exitCode() == 0,
                     qPrintable(m_output[i]));
            QVERIFY2(!m_output[i].contains(QStringLiteral("failed")), qPrintable(m_output[i]));
        }
        m_values = preferencefile::IniDocument::parse(contentOf()).values();
    }

    // Every save was whole: the file parses, and no save left its new file behind.
    void leavesASoundFile()
    {
        const QByteArray file = contentOf();
        QVERIFY2(!preferencefile::IniDocument::parse(file).isDamaged(), file);
        const QStringList left = QFileInfo(m_path).dir().entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList{QStringLiteral("Tavorin.conf")});
    }

    // The language chosen last stays: the saves of the first chooser after it carry its answers
    // only, never its choice again.
    void keepsTheLanguageChosenLast()
    {
        QCOMPARE(m_values.value(QStringLiteral("language")), QStringLiteral("fr"));
    }

    void countsEveryAnswerAfterTheResetOnce_data()
    {
        QTest::addColumn<Drill>("drill");
        QTest::addColumn<int>("practisers");
        QTest::newRow("answered by the first and the third") << kBothOfOneAndThree << 2;
        QTest::newRow("answered by the first and the second") << kBothOfOneAndTwo << 2;
        QTest::newRow("answered by the second alone") << kOnlyTwos << 1;
        QTest::newRow("answered by the third alone") << kOnlyThrees << 1;
    }
    // Exact counts: everything before the reset had landed when it came, and nothing answered
    // after it was counted twice or dropped.
    void countsEveryAnswerAfterTheResetOnce()
    {
        QFETCH(Drill, drill);
        QFETCH(int, practisers);
        using enum practice::Field;
        QCOMPARE(m_values.value(storeKey(drill, Answered)),
                 QString::number(practisers * 2 * kSession));
        QCOMPARE(m_values.value(storeKey(drill, Right)),
                 QString::number(practisers * 2 * kRightPerSessionAfter));
    }

    void bringsNothingBackFromBeforeTheReset_data() { countsEveryAnswerAfterTheResetOnce_data(); }
    // Before the reset every drill had a best of 24 or more; after it no run is longer than two.
    // Another Tavorin's record in memory is from before the reset until its next save lands.
    void bringsNothingBackFromBeforeTheReset()
    {
        QFETCH(Drill, drill);
        QCOMPARE(m_values.value(storeKey(drill, practice::Field::Best)),
                 QString::number(kBestAfter));
    }

    // Only the practiser that answered a drill writes its streak and its list of questions to
    // practise, so they are that one's to the end.
    void keepsTheStreakAndListOfTheOneWhoAnswered_data()
    {
        QTest::addColumn<Drill>("drill");
        QTest::addColumn<int>("practiser");
        QTest::newRow("the second's") << kOnlyTwos << 1;
        QTest::newRow("the third's") << kOnlyThrees << 2;
    }
    void keepsTheStreakAndListOfTheOneWhoAnswered()
    {
        QFETCH(Drill, drill);
        QFETCH(int, practiser);
        const QStringList own = lastAnswered(practiser, drill);
        QCOMPARE(own.size(), 5);
        using enum practice::Field;
        QCOMPARE(m_values.value(storeKey(drill, Streak)), own[2]);
        const QString missed = m_values.value(storeKey(drill, Missed));
        QCOMPARE(missed.isEmpty() ? QStringLiteral("-") : missed, own[4]);
    }
};

QTEST_GUILESS_MAIN(TestSharedFile)
#include "tst_sharedfile.moc"
