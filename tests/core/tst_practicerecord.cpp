// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "core/coretests.h"
#include "practicerecord.h"

#include <QSet>
#include <QTest>
#include <memory>

using practice::Record;
using practice::Session;

namespace {

// A source of numbers a test controls: each call answers the next of `script` (wrapped into the
// bound), then counts up from 100, so that no two draws meet by chance.
practice::Random scripted(QList<int> script)
{
    auto state = std::make_shared<std::pair<QList<int>, int>>(std::move(script), 100);
    return [state](int bound) {
        if (!state->first.isEmpty())
            return state->first.takeFirst() % bound;
        return state->second++ % bound;
    };
}

// Asks and answers the session along the verdicts ('R' right, 'W' wrong), giving the questions
// asked in order.
QList<QVariant> play(Session &session, const QString &verdicts)
{
    QList<QVariant> asked;
    for (const QChar verdict : verdicts) {
        asked.append(session.next());
        session.answer(verdict == u'R');
    }
    return asked;
}

} // namespace

// What practice remembers: the record's counts, and when a missed question comes back.
class TestPracticeRecord : public QObject
{
    Q_OBJECT

private slots:
    void countsEveryAnswer_data()
    {
        QTest::addColumn<QString>("verdicts");
        QTest::addColumn<Record>("record");
        QTest::newRow("none") << "" << Record{};
        QTest::newRow("one right") << "R" << Record{1, 1, 1, 1, {}};
        QTest::newRow("a run broken") << "RRRWR" << Record{5, 4, 1, 3, {}};
        QTest::newRow("best kept") << "RRWRRRRW" << Record{8, 6, 0, 4, {}};
    }
    void countsEveryAnswer()
    {
        QFETCH(QString, verdicts);
        QFETCH(Record, record);
        Session session(Drill::BinaryToDecimal, {}, scripted({}));
        play(session, verdicts);
        Record counts = session.record();
        counts.missed.clear();
        QCOMPARE(counts, record);
    }

    void missedQuestionComesBack_data()
    {
        QTest::addColumn<int>("wait"); // what the source answers for the wait, 0 to 2
        QTest::newRow("after 2 others") << 0;
        QTest::newRow("after 3 others") << 1;
        QTest::newRow("after 4 others") << 2;
    }
    // Missed, a question comes back after 2 to 4 other questions, and is gone once right.
    void missedQuestionComesBack()
    {
        QFETCH(int, wait);
        // The first question is 7; its wait is drawn when it is missed.
        Session session(Drill::BinaryToDecimal, {}, scripted({7, wait}));
        QCOMPARE(session.next(), QVariant(7));
        QVERIFY(!session.answer(false));
        QCOMPARE(session.record().missed, QList<QVariant>{7});
        QList<QVariant> others;
        for (QVariant next = session.next(); next != QVariant(7); next = session.next()) {
            others.append(next);
            session.answer(true);
            QVERIFY(others.size() <= 4);
        }
        QCOMPARE(others.size(), 2 + wait);
        QVERIFY(session.answer(true));
        QVERIFY(session.record().missed.isEmpty());
        for (const QVariant &question : play(session, "RRRRRRRRRR"))
            QVERIFY(question != QVariant(7));
    }

    // Several due: the oldest first, the others in turn; never the same question twice in a row,
    // and at most eight waiting, the oldest dropped.
    void missedQuestionsWaitTheirTurn()
    {
        // Eight kept from an earlier run; a ninth missed drops the oldest.
        const Record full{0, 0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}};
        Session session(Drill::BinaryToDecimal, full, scripted({9, 0}));
        QCOMPARE(session.next(), QVariant(9));
        session.answer(false);
        QCOMPARE(session.record().missed, (QList<QVariant>{2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(play(session, "RRRRRRRRR"), (QList<QVariant>{100, 2, 3, 4, 5, 6, 7, 8, 9}));
        QVERIFY(session.record().missed.isEmpty());

        // A draw that repeats the question just asked is drawn again.
        Session repeating(Drill::BinaryToText, {}, scripted({0, 0, 0, 1}));
        QCOMPARE(play(repeating, "RR"), (QList<QVariant>{"A", "a"}));
    }

    // The list kept from an earlier run: its questions come back from the third question on,
    // also when the record arrives after the first question was asked.
    void keptListComesBackFromTheThirdQuestion()
    {
        const Record kept{10, 8, 0, 5, {QVariant("q"), QVariant("Q")}};
        Session session(Drill::TextToBinary, kept, scripted({}));
        QCOMPARE(play(session, "RRRR").mid(2), (QList<QVariant>{"q", "Q"}));

        Session late(Drill::TextToBinary, {}, scripted({}));
        late.next();
        QVERIFY(late.restore(kept));
        QCOMPARE(late.next() == QVariant("q"), false);
        QCOMPARE(late.next(), QVariant("q"));
        late.answer(true);
        QVERIFY(!late.restore(kept)); // once answered, the session's own record stands
    }

    // The drills' own draws, from a freshly seeded generator: every question of the drill comes
    // up, none outside it, never the same twice in a row, and letters as often upper as lower case.
    void drawsEveryQuestionOfTheDrill_data()
    {
        QTest::addColumn<Drill>("drill");
        QTest::addColumn<int>("questions");
        QTest::newRow("binary to decimal") << Drill::BinaryToDecimal << 256;
        QTest::newRow("decimal to binary") << Drill::DecimalToBinary << 256;
        QTest::newRow("text to binary") << Drill::TextToBinary << 52;
        QTest::newRow("binary to text") << Drill::BinaryToText << 52;
    }
    void drawsEveryQuestionOfTheDrill()
    {
        QFETCH(Drill, drill);
        QFETCH(int, questions);
        Session session(drill, {});
        QSet<QString> seen;
        QVariant previous;
        int upper = 0;
        const int draws = 5000;
        for (int i = 0; i < draws; ++i) {
            const QVariant question = session.next();
            session.answer(true);
            QVERIFY(question != previous);
            QVERIFY2(drill::questionFrom(drill, question.toString()) == question,
                     qPrintable(question.toString()));
            seen.insert(question.toString());
            upper += question.toString().at(0).isUpper() ? 1 : 0;
            previous = question;
        }
        QCOMPARE(seen.size(), questions);
        // Half of the letters, give or take seven standard deviations.
        if (!drill::asksNumber(drill))
            QVERIFY2(qAbs(upper - draws / 2) < 250, qPrintable(QString::number(upper)));
    }
};

TAVORIN_CORE_TEST(TestPracticeRecord)

#include "tst_practicerecord.moc"
