// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "answerfilter.h"
#include "drillstate.h"
#include "explanations.h"
#include "practice/drillfixture.h"
#include "startup.h"
#include "support/testenvironment.h"

#include <QGuiApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// A review line written with the marked digits in brackets: "Your answer: 5 = 0000[0]101".
QString bracketed(const QStringList &runs)
{
    QString line;
    // Runs alternate between unmarked and marked text, so odd indexes are the marked ones. The
    // runs "0000", "0", "101" give 0000[0]101, and a line that opens with a marked digit needs an
    // empty first run.
    for (qsizetype i = 0; i < runs.size(); ++i)
        line += i % 2 ? u'[' + runs.at(i) + u']' : runs.at(i);
    return line;
}

} // namespace

// QTest stores each column's values by their metatype, so Drill has to be one for addColumn<Drill>
// and QFETCH(Drill, ...) to work.
Q_DECLARE_METATYPE(Drill)

class TestDrillStates : public QObject
{
    Q_OBJECT

private slots:
    void judging_data()
    {
        QTest::addColumn<Drill>("kind");
        // A QVariant because the number drills ask an int and the letter drills a string, and both
        // share one table.
        QTest::addColumn<QVariant>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        const auto row = [](const char *name, Drill kind, const QVariant &question,
                            const char *answer, bool right) {
            QTest::newRow(name) << kind << question << QString::fromLatin1(answer) << right;
        };
        using enum Drill;
        row("b2d 0 as 0", BinaryToDecimal, 0, "0", true);
        // Leading zeros don't count in a number, so 000 is as right as 0, and 007 as 7.
        row("b2d 0 as 000", BinaryToDecimal, 0, "000", true);
        row("b2d 7 as 007", BinaryToDecimal, 7, "007", true);
        row("b2d 200", BinaryToDecimal, 200, "200", true);
        row("b2d 200 as 20", BinaryToDecimal, 200, "20", false);
        // The value must be compared whole. Cut down to its lowest 8 bits, 99999999 would be 255
        // and pass as right.
        row("b2d 255 as 99999999", BinaryToDecimal, 255, "99999999", false);
        row("d2b 5 as 101", DecimalToBinary, 5, "101", true);
        // Decimal to binary goes by value too: 101 and 00000101 are both 5. A zero at the end does
        // count, as 1010 is 10.
        row("d2b 5 as 00000101", DecimalToBinary, 5, "00000101", true);
        row("d2b 5 as 1010", DecimalToBinary, 5, "1010", false);
        row("d2b 5 as 11", DecimalToBinary, 5, "11", false);
        row("d2b 0 as 0", DecimalToBinary, 0, "0", true);
        row("d2b 0 as 00000000", DecimalToBinary, 0, "00000000", true);
        row("d2b 255 as eight ones", DecimalToBinary, 255, "11111111", true);
        row("d2b 255 as seven ones", DecimalToBinary, 255, "1111111", false);
        row("t2b A", TextToBinary, "A", "01000001", true);
        // Here the length matters as well as the value: 1000001 is 65, the code of A, but it is
        // wrong without its eighth digit. Decimal to binary would take the short form.
        row("t2b A without the leading zero", TextToBinary, "A", "1000001", false);
        row("t2b A as the code of a", TextToBinary, "A", "01100001", false);
        row("t2b a", TextToBinary, "a", "01100001", true);
        row("b2t A", BinaryToText, "A", "A", true);
        // Letters are compared with their case, and the answer has to be that one letter alone, so
        // both a and AA are wrong for A.
        row("b2t A as a", BinaryToText, "A", "a", false);
        row("b2t A as AA", BinaryToText, "A", "AA", false);
        row("b2t z", BinaryToText, "z", "z", true);
    }
    void judging()
    {
        QFETCH(Drill, kind);
        QFETCH(QVariant, question);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        const auto state = tavorin::test::drillAsking(kind, question);
        // Before a check there is no verdict at all, which is an invalid QVariant and not false.
        QCOMPARE(state->isCorrectValue(), QVariant());
        QVERIFY(!state->showFeedback());
        state->setAnswer(answer);
        state->checkAnswer();
        QVERIFY(state->showFeedback());
        QCOMPARE(state->isCorrect(), std::optional<bool>(right));
    }

    void shownTexts_data()
    {
        QTest::addColumn<Drill>("kind");
        QTest::addColumn<QVariant>("question");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("correctAnswer");
        QTest::addColumn<QString>("explanation");
        // The values shown above the card's characters, one for each character: three for 101 or
        // 200, one for 5 or a, eight for a letter's code.
        QTest::addColumn<QList<int>>("placeValues");
        using enum Drill;
        // The explanation is compared with what the explanation function returns for the same
        // question. The rows therefore check that the state picks the right function and passes it
        // the right question, not how the text is worded.
        QTest::newRow("b2d 0") << BinaryToDecimal << QVariant(0) << "0"
                               << "0" << binaryToDecimalExplanation(0) << QList<int>{1};
        QTest::newRow("b2d 5") << BinaryToDecimal << QVariant(5) << "101"
                               << "5" << binaryToDecimalExplanation(5) << QList<int>{4, 2, 1};
        // The place values follow the length of the card, not of the answer: 200 has three
        // characters and gets 4, 2, 1, although its answer 11001000 has eight digits.
        QTest::newRow("d2b 200") << DecimalToBinary << QVariant(200) << "200"
                                 << "11001000" << decimalToBinaryExplanation(200)
                                 << QList<int>{4, 2, 1};
        QTest::newRow("d2b 5") << DecimalToBinary << QVariant(5) << "5"
                               << "101" << decimalToBinaryExplanation(5) << QList<int>{1};
        QTest::newRow("t2b a") << TextToBinary << QVariant("a") << "a"
                               << "01100001" << textToBinaryExplanation("a") << QList<int>{1};
        // Only this drill puts its correct answer in quotes, so a caller that wants to type it
        // back in has to strip them.
        QTest::newRow("b2t A") << BinaryToText << QVariant("A") << "01000001"
                               << "\"A\"" << binaryToTextExplanation("A")
                               << QList<int>{128, 64, 32, 16, 8, 4, 2, 1};
    }
    void shownTexts()
    {
        QFETCH(Drill, kind);
        QFETCH(QVariant, question);
        QFETCH(QString, card);
        QFETCH(QString, correctAnswer);
        QFETCH(QString, explanation);
        QFETCH(QList<int>, placeValues);
        const auto state = tavorin::test::drillAsking(kind, question);
        QCOMPARE(state->question(), card);
        QCOMPARE(state->correctAnswer(), correctAnswer);
        QCOMPARE(state->explanation(), explanation);
        QCOMPARE(state->placeValues(), placeValues);
    }

    // What the panel says about the learner's own answer, for each drill: the line with its
    // marked digits in brackets and the slip, if any. A right answer gets neither.
    void review_data()
    {
        QTest::addColumn<Drill>("kind");
        QTest::addColumn<QVariant>("question");
        QTest::addColumn<QString>("answer");
        // The brackets hold the expected marks, and an empty line stands for a right answer.
        // review() takes its expected verdict from that, so a row for a wrong answer must not
        // leave the line empty.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("slip");
        const auto row = [](const char *name, Drill kind, const QVariant &question,
                            const char *answer, const char *line, const char *slip) {
            QTest::newRow(name) << kind << question << QString::fromLatin1(answer)
                                << QString::fromLatin1(line) << QString::fromLatin1(slip);
        };
        using enum Drill;
        const char *wrongEnd = "You read the digits from the wrong end: the rightmost digit is "
                               "worth 1.";
        // In this drill the marks compare the answer, written out as 8 digits, with the question.
        // 11 is 00001011 and 13 is 00001101, so the sixth and seventh digits differ. 13 is 1101,
        // which read backwards is 1011, or 11, and that gives the slip.
        row("b2d 13 as 11", BinaryToDecimal, 13, "11", "Your answer: 11 = 00001[01]1", wrongEnd);
        // 1101 has three 1s, so 3 is the count of them.
        row("b2d 13 as 3", BinaryToDecimal, 13, "3", "Your answer: 3 = 0000[001]1",
            "You counted the 1s: add up the place values of the 1s instead.");
        // With places worth 2, 4, 8 and 16, 1101 comes to 16 + 8 + 2 = 26, twice the right value.
        row("b2d 13 as 26", BinaryToDecimal, 13, "26", "Your answer: 26 = 000[1]1[010]",
            "Your place values start at 2: the rightmost digit is worth 1.");
        // One place explains the whole gap: 13 - 5 = 8, and the 8 place of 13 holds a 1. In the
        // next row 15 - 13 = 2, and the 2 place holds a 0, so the slip is about adding it instead.
        row("b2d 13 as 5", BinaryToDecimal, 13, "5", "Your answer: 5 = 0000[0]101",
            "You left out the 8.");
        row("b2d 13 as 15", BinaryToDecimal, 13, "15", "Your answer: 15 = 000011[1]1",
            "The 2 place holds 0, so it adds nothing.");
        // 300 doesn't fit in 8 digits, so the line ends after the number and has nothing to mark.
        row("b2d 13 as 300", BinaryToDecimal, 13, "300", "Your answer: 300",
            "8 binary digits can hold at most 255.");
        // The line shows the number that was read, without the zeros typed before it.
        row("b2d 13 as 00000300", BinaryToDecimal, 13, "00000300", "Your answer: 300",
            "8 binary digits can hold at most 255.");
        // No slip fits: the gap of 87 is not a single place value. The marks still show which
        // digits differ.
        row("b2d 13 as 100", BinaryToDecimal, 13, "100", "Your answer: 100 = 0[11]0[0]10[0]", "");
        row("b2d 13 as 0", BinaryToDecimal, 13, "0", "Your answer: 0 = 0000[00]0[0]", "");
        row("b2d 5 as 101", BinaryToDecimal, 5, "101", "Your answer: 101 = 0[11]00101",
            "You read the digits as a decimal number: each binary place is worth twice the "
            "place to its right.");
        const char *asDecimal = "You read the digits as a decimal number: each binary place is "
                                "worth twice the place to its right.";
        // Two slips could apply, as 1101 is also above 255. Having typed the question's own digits
        // goes first, and the line still ends after the number. 101 for 5 stays below 256, so that
        // row does show its digits.
        row("b2d 13 as 1101", BinaryToDecimal, 13, "1101", "Your answer: 1101", asDecimal);
        row("b2d 200 as 11001000", BinaryToDecimal, 200, "11001000", "Your answer: 11001000",
            asDecimal);
        // The digits are reversed without their leading zeros: 6 is 110, and backwards that is
        // 011, or 3.
        row("b2d 6 as 3", BinaryToDecimal, 6, "3", "Your answer: 3 = 00000[0]1[1]", wrongEnd);
        row("b2d 0 as 1", BinaryToDecimal, 0, "1", "Your answer: 1 = 0000000[1]",
            "The 1 place holds 0, so it adds nothing.");
        row("b2d 0 as 2", BinaryToDecimal, 0, "2", "Your answer: 2 = 000000[1]0",
            "The 2 place holds 0, so it adds nothing.");
        row("b2d 1 as 0", BinaryToDecimal, 1, "0", "Your answer: 0 = 0000000[0]",
            "You left out the 1.");
        // All eight digits of 255 are 1s, so the count is 8. The marks fall on the seven places
        // that 8 leaves at 0.
        row("b2d 255 as 8", BinaryToDecimal, 255, "8", "Your answer: 8 = [0000]1[000]",
            "You counted the 1s: add up the place values of the 1s instead.");
        row("b2d 13 right", BinaryToDecimal, 13, "013", "", "");

        // In this drill the marks lie on the digits as typed, lined up with the right answer from
        // the rightmost digit, and the value follows them.
        row("d2b 13 as 1011", DecimalToBinary, 13, "1011", "Your answer: 1[01]1 = 11",
            "Your digits are in reverse order: the biggest place value comes first.");
        // 11010 is compared with 01101, the right answer filled up to five digits, so only the
        // second digit matches.
        row("d2b 13 as 11010", DecimalToBinary, 13, "11010", "Your answer: [1]1[010] = 26",
            "Your answer has an extra digit at the end, which doubles its value.");
        // 110 is lined up with the last three digits of 1101, which are 101. The missing first
        // digit has nothing on the line to mark.
        row("d2b 13 as 110", DecimalToBinary, 13, "110", "Your answer: 1[10] = 6",
            "Your answer is missing its last digit.");
        row("d2b 13 as 1111", DecimalToBinary, 13, "1111", "Your answer: 11[1]1 = 15",
            "The 2 place should be 0.");
        row("d2b 13 as 1001", DecimalToBinary, 13, "1001", "Your answer: 1[0]01 = 9",
            "The 4 place should be 1.");
        row("d2b 13 as 0", DecimalToBinary, 13, "0", "Your answer: [0] = 0", "");
        row("d2b 0 as 1", DecimalToBinary, 0, "1", "Your answer: [1] = 1",
            "The 1 place should be 0.");
        // Zeros typed in front stay on this line, unlike in a decimal answer. 0 is also what is
        // left of 1 without its last digit, but the slip that names the single wrong place is the
        // one given.
        row("d2b 1 as 00", DecimalToBinary, 1, "00", "Your answer: 0[0] = 0",
            "The 1 place should be 1.");
        // Here the typed zeros count for the reversal: 00000001 backwards is 10000000, which is
        // 128.
        row("d2b 128 as 00000001", DecimalToBinary, 128, "00000001",
            "Your answer: [0]000000[1] = 1",
            "Your digits are in reverse order: the biggest place value comes first.");
        row("d2b 13 right", DecimalToBinary, 13, "00001101", "", "");

        // The value is right and no digit differs, so nothing is marked. Only the length makes it
        // wrong.
        row("t2b A as 1000001", TextToBinary, "A", "1000001", "Your answer: 1000001 = \"A\"",
            "A letter's code has 8 digits: keep the leading 0.");
        // Upper and lower case differ by 32 alone, 97 against 65 for a and A. The slip speaks of
        // the case and doesn't name the 32 place.
        row("t2b a as 01000001", TextToBinary, "a", "01000001", "Your answer: 01[0]00001 = \"A\"",
            "Right position, wrong case: lowercase letters start with 011.");
        row("t2b A as 01100001", TextToBinary, "A", "01100001", "Your answer: 01[1]00001 = \"a\"",
            "Right position, wrong case: uppercase letters start with 010.");
        row("t2b J as 01001001", TextToBinary, "J", "01001001", "Your answer: 010010[01] = \"I\"",
            "Positions count from 1: J is the 10th letter, 01010.");
        // All eight digits are turned round, prefix included: 01001010 becomes 01010010. The last
        // five digits of J, 01010, read the same both ways.
        row("t2b J as 01010010", TextToBinary, "J", "01010010", "Your answer: 010[10]010 = \"R\"",
            "Your digits are in reverse order: the prefix comes first.");
        // K comes after J, and counting from 0 can't lead there. The slip names the one wrong
        // place instead: 75 - 74 = 1.
        row("t2b J as 01001011", TextToBinary, "J", "01001011", "Your answer: 0100101[1] = \"K\"",
            "The 1 place should be 0.");
        // 64 is no letter's code, so the line shows the number where it would show a letter in
        // quotes. Being one below A, it gets the counting slip, although the 1 place alone would
        // explain it too.
        row("t2b A as 01000000", TextToBinary, "A", "01000000", "Your answer: 0100000[0] = 64",
            "Positions count from 1: A is the 1st letter, 00001.");
        row("t2b Z as 01011001", TextToBinary, "Z", "01011001", "Your answer: 010110[01] = \"Y\"",
            "Positions count from 1: Z is the 26th letter, 11010.");
        row("t2b z as 01011010", TextToBinary, "z", "01011010", "Your answer: 01[0]11010 = \"Z\"",
            "Right position, wrong case: lowercase letters start with 011.");
        row("t2b a as 0", TextToBinary, "a", "0", "Your answer: [0] = 0", "");
        // Two things are wrong, the missing leading 0 and the letter, and no slip is given. The
        // seven digits are lined up with the last seven of 01000001.
        row("t2b A as 1000010", TextToBinary, "A", "1000010", "Your answer: 10000[10] = \"B\"", "");
        row("t2b a as 00100001", TextToBinary, "a", "00100001", "Your answer: 0[0]100001 = 33",
            "The 64 place should be 1.");
        row("t2b A right", TextToBinary, "A", "01000001", "", "");

        row("b2t h as H", BinaryToText, "h", "H", "Your answer: \"H\" = 01[0]01000",
            "Right letter, wrong case: prefix 011 means lowercase.");
        row("b2t A as a", BinaryToText, "A", "a", "Your answer: \"a\" = 01[1]00001",
            "Right letter, wrong case: prefix 010 means uppercase.");
        row("b2t J as K", BinaryToText, "J", "K", "Your answer: \"K\" = 0100101[1]",
            "Positions count from 1: 01010 is 10, the 10th letter.");
        row("b2t J as I", BinaryToText, "J", "I", "Your answer: \"I\" = 010010[01]",
            "Positions count from 1: 01010 is 10, the 10th letter.");
        // Two letters have no single code, so the line ends after the quoted answer and nothing is
        // marked.
        row("b2t J as JJ", BinaryToText, "J", "JJ", "Your answer: \"JJ\"",
            "Answer with a single letter.");
        row("b2t J as q", BinaryToText, "J", "q", "Your answer: \"q\" = 01[110]0[01]", "");
        row("b2t A as B", BinaryToText, "A", "B", "Your answer: \"B\" = 010000[10]",
            "Positions count from 1: 00001 is 1, the 1st letter.");
        row("b2t z as y", BinaryToText, "z", "y", "Your answer: \"y\" = 011110[01]",
            "Positions count from 1: 11010 is 26, the 26th letter.");
        row("b2t a as Z", BinaryToText, "a", "Z", "Your answer: \"Z\" = 01[011]0[10]", "");
        row("b2t Z right", BinaryToText, "Z", "Z", "", "");
    }
    void review()
    {
        QFETCH(Drill, kind);
        QFETCH(QVariant, question);
        QFETCH(QString, answer);
        QFETCH(QString, line);
        QFETCH(QString, slip);
        const auto state = tavorin::test::drillAsking(kind, question);
        state->setAnswer(answer);
        state->checkAnswer();
        QCOMPARE(state->isCorrect(), std::optional<bool>(line.isEmpty()));
        // The three parts have to join into the whole line, because the panel's marks apply to the
        // runs in the middle only.
        QCOMPARE(state->yourAnswerLead() + bracketed(state->yourAnswerRuns()) +
                     state->yourAnswerTail(),
                 line);
        QString plain = line;
        plain.remove(u'[').remove(u']');
        QCOMPARE(state->yourAnswerLine(), plain);
        QCOMPARE(state->slip(), slip);
        // Works out the marked positions from the brackets, as indexes into the line without them.
        // In "Your answer: 5 = 0000[0]101" the text up to the digits takes 17 characters and four
        // zeros follow, so the marked digit is at 21.
        QList<int> marked;
        bool inBrackets = false;
        int at = 0;
        for (const QChar c : line) {
            // A bracket switches the marking on or off and doesn't move the position, since it
            // isn't part of the real line.
            if (c == u'[' || c == u']')
                inBrackets = c == u'[';
            else if (inBrackets)
                marked.append(at++);
            else
                ++at;
        }
        QCOMPARE(state->review().marked, marked);
        // Later edits leave the review alone; Continue clears it.
        state->appendDigit(QStringLiteral("1"));
        QCOMPARE(state->yourAnswerLine(), plain);
        state->nextQuestion();
        QCOMPARE(state->review(), AnswerReview{});
    }

    void questionCycle()
    {
        BinaryToDecimalDrillState state;
        QSignalSpy verdict(&state, &DrillState::verdictChanged);

        // "Check" is disabled on an empty answer; judging one would read it as 0.
        state.setCurrentNumber(0);
        // The question is 0, so an empty answer read as 0 would come out right and show feedback.
        state.checkAnswer();
        QVERIFY(!state.showFeedback());
        QCOMPARE(verdict.count(), 0);

        // Switched on before the check so that the end of the test can tell that the next question
        // keeps it.
        state.setShowPlaceValues(true);
        state.setAnswer(QStringLiteral("12"));
        state.checkAnswer();
        QCOMPARE(state.isCorrect(), std::optional<bool>(false));
        QVERIFY(state.showFeedback());

        // Editing after the check leaves the verdict alone, and so does checking again.
        state.setAnswer(QStringLiteral("0"));
        QCOMPARE(state.isCorrect(), std::optional<bool>(false));
        // The answer is now 0, which is right for this question, so judging it a second time would
        // turn the verdict to true.
        state.checkAnswer();
        QCOMPARE(state.isCorrect(), std::optional<bool>(false));

        state.nextQuestion();
        QCOMPARE(state.isCorrectValue(), QVariant());
        QVERIFY(!state.showFeedback());
        QCOMPARE(state.answer(), QString());
        QVERIFY(!state.hasAnswer());
        QVERIFY(state.showPlaceValues());
        // The next question is not known here, so the test holds it to the range of 8 binary
        // digits.
        QVERIFY(state.currentNumber() >= 0 && state.currentNumber() <= 255);
    }

    void keypad()
    {
        DecimalToBinaryDrillState state;
        // Deleting from an empty answer has to do nothing.
        state.removeLastDigit();
        QCOMPARE(state.answer(), QString());
        for (int i = 0; i < 8; ++i)
            state.appendDigit(i % 2 ? QStringLiteral("1") : QStringLiteral("0"));
        // Set up once the eight digits are in, so it counts only what the ninth does. That one
        // must be dropped without a signal.
        QSignalSpy edits(&state, &DrillState::answerChanged);
        state.appendDigit(QStringLiteral("1"));
        QCOMPARE(state.answer(), QStringLiteral("01010101"));
        QCOMPARE(edits.count(), 0);
        state.removeLastDigit();
        QCOMPARE(state.answer(), QStringLiteral("0101010"));
        // Seven digits are left after the first deletion, so this empties the answer.
        for (int i = 0; i < 7; ++i)
            state.removeLastDigit();
        QVERIFY(!state.hasAnswer());
    }

    void filter_data()
    {
        QTest::addColumn<AnswerFilter::Accepts>("accepts");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCursor");
        using enum AnswerFilter::Accepts;
        // The cursor moves back by the characters dropped before it: from 5 to 3, with the a and
        // the space gone.
        QTest::newRow("digits among others") << Digits << "1a2 3" << 5 << "123" << 3;
        QTest::newRow("twelve digits pasted") << Digits << "123456789012" << 12 << "12345678" << 8;
        QTest::newRow("ninth digit at the end") << Digits << "123456789" << 9 << "12345678" << 8;
        // What goes over eight is cut just before the cursor, where typing puts it, and not from
        // the end. The 9 typed after 123 goes, the 8 at the end stays, and the cursor returns to
        // 3.
        QTest::newRow("ninth digit in the middle") << Digits << "123945678" << 4 << "12345678" << 3;
        // "abc34567" pasted between "12" and "89": the paste is cut, what was there stays.
        QTest::newRow("pasted into the middle")
            << Digits << "12abc3456789" << 10 << "12345689" << 6;
        QTest::newRow("signs and fractions") << Digits << "-1.5e3+" << 7 << "153" << 3;
        // Only ASCII digits count. The first character is a digit in Unicode, but it is dropped
        // and the cursor moves back by one.
        QTest::newRow("non-ASCII digits") << Digits << QString::fromUtf8("٣3") << 2 << "3" << 1;
        QTest::newRow("letters among others")
            << Letters << QString::fromUtf8("é1 b!C") << 6 << "bC" << 2;
        QTest::newRow("ninth letter") << Letters << "abcdefghi" << 9 << "abcdefgh" << 8;
        // Accented letters are dropped whole, not turned into A or E.
        QTest::newRow("accented capitals") << Letters << QString::fromUtf8("ÀÉZ") << 3 << "Z" << 1;
        QTest::newRow("empty") << Letters << "" << 0 << "" << 0;
    }
    void filter()
    {
        QFETCH(AnswerFilter::Accepts, accepts);
        QFETCH(QString, input);
        QFETCH(int, cursor);
        QFETCH(QString, kept);
        QFETCH(int, keptCursor);
        AnswerFilter filter;
        filter.setAccepts(accepts);
        // validate() takes both arguments by reference and corrects them in place. It answers
        // Acceptable even for input it had to change, and for an empty one, so the field takes the
        // corrected text.
        QCOMPARE(filter.validate(input, cursor), QValidator::Acceptable);
        QCOMPARE(input, kept);
        QCOMPARE(cursor, keptCursor);
    }
};

TAVORIN_TEST_MAIN(TestDrillStates)

#include "tst_drillstates.moc"
