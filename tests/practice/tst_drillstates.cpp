#include "app/startup.h"
#include "practice/answerfilter.h"
#include "practice/drillstates.h"
#include "practice/explanations.h"
#include "support/testenvironment.h"

#include <QGuiApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

enum class Drill { BinaryToDecimal, DecimalToBinary, TextToBinary, BinaryToText };

// A drill's state asking the given question: a number for the number drills, a letter for the
// letter drills, set the way the screen tests set it.
std::unique_ptr<ExerciseState> drill(Drill kind, const QVariant &question)
{
    std::unique_ptr<ExerciseState> state;
    switch (kind) {
    case Drill::BinaryToDecimal:
        state = std::make_unique<PracticeBinaryToDecimalPageState>();
        break;
    case Drill::DecimalToBinary:
        state = std::make_unique<PracticeDecimalToBinaryPageState>();
        break;
    case Drill::TextToBinary:
        state = std::make_unique<PracticeTextToBinaryPageState>();
        break;
    case Drill::BinaryToText:
        state = std::make_unique<PracticeBinaryToTextPageState>();
        break;
    }
    const bool number = question.typeId() == QMetaType::Int;
    state->setProperty(number ? "currentNumber" : "currentLetter", question);
    return state;
}

} // namespace

Q_DECLARE_METATYPE(Drill)

class TestDrillStates : public QObject
{
    Q_OBJECT

private slots:
    void judging_data()
    {
        QTest::addColumn<Drill>("kind");
        QTest::addColumn<QVariant>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        const auto row = [](const char *name, Drill kind, const QVariant &question,
                            const char *answer, bool right) {
            QTest::newRow(name) << kind << question << QString::fromLatin1(answer) << right;
        };
        using enum Drill;
        row("b2d 0 as 0", BinaryToDecimal, 0, "0", true);
        row("b2d 0 as 000", BinaryToDecimal, 0, "000", true);
        row("b2d 7 as 007", BinaryToDecimal, 7, "007", true);
        row("b2d 200", BinaryToDecimal, 200, "200", true);
        row("b2d 200 as 20", BinaryToDecimal, 200, "20", false);
        row("b2d 255 as 99999999", BinaryToDecimal, 255, "99999999", false);
        row("d2b 5 as 101", DecimalToBinary, 5, "101", true);
        row("d2b 5 as 00000101", DecimalToBinary, 5, "00000101", true);
        row("d2b 5 as 1010", DecimalToBinary, 5, "1010", false);
        row("d2b 5 as 11", DecimalToBinary, 5, "11", false);
        row("d2b 0 as 0", DecimalToBinary, 0, "0", true);
        row("d2b 0 as 00000000", DecimalToBinary, 0, "00000000", true);
        row("d2b 255 as eight ones", DecimalToBinary, 255, "11111111", true);
        row("d2b 255 as seven ones", DecimalToBinary, 255, "1111111", false);
        row("t2b A", TextToBinary, "A", "01000001", true);
        row("t2b A without the leading zero", TextToBinary, "A", "1000001", false);
        row("t2b A as the code of a", TextToBinary, "A", "01100001", false);
        row("t2b a", TextToBinary, "a", "01100001", true);
        row("b2t A", BinaryToText, "A", "A", true);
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
        const auto state = drill(kind, question);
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
        QTest::addColumn<QList<int>>("placeValues");
        using enum Drill;
        QTest::newRow("b2d 0") << BinaryToDecimal << QVariant(0) << "0"
                               << "0" << binaryToDecimalExplanation(0) << QList<int>{1};
        QTest::newRow("b2d 5") << BinaryToDecimal << QVariant(5) << "101"
                               << "5" << binaryToDecimalExplanation(5) << QList<int>{4, 2, 1};
        QTest::newRow("d2b 200") << DecimalToBinary << QVariant(200) << "200"
                                 << "11001000" << decimalToBinaryExplanation(200)
                                 << QList<int>{4, 2, 1};
        QTest::newRow("d2b 5") << DecimalToBinary << QVariant(5) << "5"
                               << "101" << decimalToBinaryExplanation(5) << QList<int>{1};
        QTest::newRow("t2b a") << TextToBinary << QVariant("a") << "a"
                               << "01100001" << textToBinaryExplanation("a") << QList<int>{1};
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
        const auto state = drill(kind, question);
        QCOMPARE(state->question(), card);
        QCOMPARE(state->correctAnswer(), correctAnswer);
        QCOMPARE(state->explanation(), explanation);
        QCOMPARE(state->placeValues(), placeValues);
    }

    void questionCycle()
    {
        PracticeBinaryToDecimalPageState state;
        QSignalSpy verdict(&state, &ExerciseState::verdictChanged);

        // "Check" is disabled on an empty answer; judging one would read it as 0.
        state.setCurrentNumber(0);
        state.checkAnswer();
        QVERIFY(!state.showFeedback());
        QCOMPARE(verdict.count(), 0);

        state.setShowPlaceValues(true);
        state.setAnswer(QStringLiteral("12"));
        state.checkAnswer();
        QCOMPARE(state.isCorrect(), std::optional<bool>(false));
        QVERIFY(state.showFeedback());

        // Editing after the check leaves the verdict alone, and so does checking again.
        state.setAnswer(QStringLiteral("0"));
        QCOMPARE(state.isCorrect(), std::optional<bool>(false));
        state.checkAnswer();
        QCOMPARE(state.isCorrect(), std::optional<bool>(false));

        state.nextQuestion();
        QCOMPARE(state.isCorrectValue(), QVariant());
        QVERIFY(!state.showFeedback());
        QCOMPARE(state.answer(), QString());
        QVERIFY(!state.hasAnswer());
        QVERIFY(state.showPlaceValues());
        QVERIFY(state.currentNumber() >= 0 && state.currentNumber() <= 255);
    }

    void keypad()
    {
        PracticeDecimalToBinaryPageState state;
        state.removeLastDigit();
        QCOMPARE(state.answer(), QString());
        for (int i = 0; i < 8; ++i)
            state.appendDigit(i % 2 ? QStringLiteral("1") : QStringLiteral("0"));
        QSignalSpy edits(&state, &ExerciseState::answerChanged);
        state.appendDigit(QStringLiteral("1"));
        QCOMPARE(state.answer(), QStringLiteral("01010101"));
        QCOMPARE(edits.count(), 0);
        state.removeLastDigit();
        QCOMPARE(state.answer(), QStringLiteral("0101010"));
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
        QTest::newRow("digits among others") << Digits << "1a2 3" << 5 << "123" << 3;
        QTest::newRow("twelve digits pasted") << Digits << "123456789012" << 12 << "12345678" << 8;
        QTest::newRow("ninth digit at the end") << Digits << "123456789" << 9 << "12345678" << 8;
        QTest::newRow("ninth digit in the middle") << Digits << "123945678" << 4 << "12345678" << 3;
        // "abc34567" pasted between "12" and "89": the paste is cut, what was there stays.
        QTest::newRow("pasted into the middle")
            << Digits << "12abc3456789" << 10 << "12345689" << 6;
        QTest::newRow("signs and fractions") << Digits << "-1.5e3+" << 7 << "153" << 3;
        QTest::newRow("non-ASCII digits") << Digits << QString::fromUtf8("٣3") << 2 << "3" << 1;
        QTest::newRow("letters among others")
            << Letters << QString::fromUtf8("é1 b!C") << 6 << "bC" << 2;
        QTest::newRow("ninth letter") << Letters << "abcdefghi" << 9 << "abcdefgh" << 8;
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
        QCOMPARE(filter.validate(input, cursor), QValidator::Acceptable);
        QCOMPARE(input, kept);
        QCOMPARE(cursor, keptCursor);
    }

    void numberDraws()
    {
        QSet<int> seen;
        for (int i = 0; i < 5000; ++i) {
            const int number = NumberExerciseState::getNumber();
            QVERIFY2(number >= 0 && number <= 255, qPrintable(QString::number(number)));
            seen.insert(number);
        }
        QCOMPARE(seen.size(), 256);
    }

    void letterDraws()
    {
        QSet<QString> seen;
        int upper = 0;
        const int draws = 5000;
        for (int i = 0; i < draws; ++i) {
            const QString letter = LetterExerciseState::generateRandomString();
            QCOMPARE(letter.size(), 1);
            QVERIFY2(LetterExerciseState::alphabet.contains(letter), qPrintable(letter));
            seen.insert(letter);
            upper += letter.at(0).isUpper() ? 1 : 0;
        }
        QCOMPARE(seen.size(), 52);
        // Half of the draws, give or take seven standard deviations.
        QVERIFY2(qAbs(upper - draws / 2) < 250, qPrintable(QString::number(upper)));
    }

    // Every letter's code is its case prefix followed by its position in the alphabet.
    void letterCodes()
    {
        for (const QChar c : LetterExerciseState::alphabet) {
            const QString code = LetterExerciseState::getBinaryNumber(QString(c));
            QCOMPARE(code.size(), 8);
            QCOMPARE(code.left(3), c.isUpper() ? QStringLiteral("010") : QStringLiteral("011"));
            QCOMPARE(code.mid(3).toInt(nullptr, 2), c.toUpper().unicode() - 'A' + 1);
        }
    }
};

TAVORIN_TEST_MAIN(TestDrillStates)

#include "tst_drillstates.moc"
