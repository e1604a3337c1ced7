// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "answerreview.h"
#include "core/coretests.h"
#include "drill.h"
#include "explanations.h"

#include <QTest>

// Checks the wording of the explanations and answer reviews, both as shown and as said aloud.
// Every test slot is paired with a _data function, which Qt Test calls first: it declares the
// columns and adds the rows, and the slot then runs once per row, fetching the columns by name.
// Most comparisons are of whole strings, so a changed space, full stop or line break fails a row;
// only the letter positions are searched for inside a longer text. The class has no fields, so no
// slot depends on another having run.
class TestExplanations : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("expected");
        // The explanation is built while the table is filled, so the slot itself only compares.
        // The expected text is decoded as UTF-8 because some rows contain an arrow.
        const auto row = [](const char *name, const QString &built, const char *expected) {
            QTest::newRow(name) << built << QString::fromUtf8(expected);
        };
        // Zero has a sentence of its own, since there are no ON place values to list or add up.
        row("binary to decimal 0", binaryToDecimalExplanation(0),
            "The binary was 00000000.\nNo place value is ON, so the number is 0.");
        // With a single ON digit the sum line is still there, reduced to "1 = 1".
        row("binary to decimal 1", binaryToDecimalExplanation(1),
            "The binary was 00000001.\nThe ON place values are: 1.\n1 = 1");
        row("binary to decimal 5", binaryToDecimalExplanation(5),
            "The binary was 00000101.\nThe ON place values are: 4, 1.\n4 + 1 = 5");
        row("binary to decimal 200", binaryToDecimalExplanation(200),
            "The binary was 11001000.\nThe ON place values are: 128, 64, 8.\n"
            "128 + 64 + 8 = 200");
        row("binary to decimal 255", binaryToDecimalExplanation(255),
            "The binary was 11111111.\nThe ON place values are: 128, 64, 32, 16, 8, 4, 2, 1.\n"
            "128 + 64 + 32 + 16 + 8 + 4 + 2 + 1 = 255");
        row("decimal to binary 0", decimalToBinaryExplanation(0),
            "Start with 0: no place value fits.\nResult: 00000000.");
        row("decimal to binary 5", decimalToBinaryExplanation(5),
            "Start with 5 and subtract place values that fit:\n4 fits into 5, 1 fits into 1.\n"
            "Result: 00000101");
        // Each step names what is left before its subtraction: 128 from 200 leaves 72, 64 from 72
        // leaves 8, and 8 from 8 leaves 0. The place values skipped are the zeros of 11001000.
        row("decimal to binary 200", decimalToBinaryExplanation(200),
            "Start with 200 and subtract place values that fit:\n128 fits into 200, 64 fits into "
            "72, 8 fits into 8.\nResult: 11001000");
        row("decimal to binary 255", decimalToBinaryExplanation(255),
            "Start with 255 and subtract place values that fit:\n128 fits into 255, 64 fits into "
            "127, 32 fits into 63, 16 fits into 31, 8 fits into 15, 4 fits into 7, 2 fits into 3, "
            "1 fits into 1.\nResult: 11111111");
        row("text to binary A", textToBinaryExplanation(QStringLiteral("A")),
            "\"A\" is uppercase → prefix 010.\nIt is the 1st letter → 00001 in binary.\n"
            "Combined: 01000001");
        // The position is padded to five digits, so that prefix and position always join to eight:
        // 12 is 01100, and 011 followed by 01100 is 01101100.
        row("text to binary l", textToBinaryExplanation(QStringLiteral("l")),
            "\"l\" is lowercase → prefix 011.\nIt is the 12th letter → 01100 in binary.\n"
            "Combined: 01101100");
        row("text to binary Z", textToBinaryExplanation(QStringLiteral("Z")),
            "\"Z\" is uppercase → prefix 010.\nIt is the 26th letter → 11010 in binary.\n"
            "Combined: 01011010");
        // The way back from the code: the last five digits of 01010111 are 10111, which is 16 + 4
        // + 2 + 1 = 23, the position of W.
        row("binary to text W", binaryToTextExplanation(QStringLiteral("W")),
            "The binary was 01010111.\nPrefix 010 = uppercase.\nLast 5 digits = 23 = 23rd letter "
            "of the alphabet = \"W\"");
        row("binary to text b", binaryToTextExplanation(QStringLiteral("b")),
            "The binary was 01100010.\nPrefix 011 = lowercase.\nLast 5 digits = 2 = 2nd letter "
            "of the alphabet = \"b\"");
    }
    void texts()
    {
        QFETCH(QString, built);
        QFETCH(QString, expected);
        QCOMPARE(built, expected);
    }

    // Both cases of a letter have the same position in the alphabet, so the same ordinal.
    void letterPositions_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("ordinal");
        // These positions are where the ending is easy to get wrong: 11 ends in 1 but takes "th",
        // while 21, 22 and 23 take "st", "nd" and "rd".
        const QList<std::pair<const char *, const char *>> cases{
            {"k", "11th"}, {"u", "21st"}, {"v", "22nd"}, {"w", "23rd"}, {"z", "26th"}};
        // Each pair gives two rows, one per case. Their names differ only in case, such as "k" and
        // "K", which keeps them apart in the log.
        for (const auto &[letter, ordinal] : cases) {
            const QString lower = QString::fromLatin1(letter);
            QTest::newRow(letter) << lower << QString::fromLatin1(ordinal);
            QTest::addRow("%s", qPrintable(lower.toUpper()))
                << lower.toUpper() << QString::fromLatin1(ordinal);
        }
    }
    void letterPositions()
    {
        QFETCH(QString, letter);
        QFETCH(QString, ordinal);
        // Only the sentence with the ordinal is looked for; on failure the message prints the
        // whole explanation, so the wrong ending can be read there.
        QVERIFY2(textToBinaryExplanation(letter).contains(
                     QStringLiteral("It is the %1 letter").arg(ordinal)),
                 qPrintable(textToBinaryExplanation(letter)));
        // Cutting the two letters of the ending leaves the number: "23rd" becomes "23".
        const QString number = ordinal.chopped(2);
        QVERIFY2(binaryToTextExplanation(letter).contains(
                     QStringLiteral("Last 5 digits = %1 = %2 letter").arg(number, ordinal)),
                 qPrintable(binaryToTextExplanation(letter)));
    }

    // What a screen reader says of a drill: the question as a sentence, and the "Your answer"
    // line in one go, binary digit by digit, letters with their case, and which digits differ.
    // The screen keeps its own texts.
    void spokenDrills_data()
    {
        QTest::addColumn<Drill>("drill");
        QTest::addColumn<QVariant>("question");
        QTest::addColumn<QString>("spokenQuestion");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shownLine");
        QTest::addColumn<QString>("spokenLine");
        // All these rows ask 73, which is 01001001 in eight digits. The differing digits are
        // counted from 1 at the left of that form, though the question is said without its leading
        // zero. For 13, 00001101, they are digits 2 and 6.
        const auto b2d = [](const char *answer, const char *shown, const char *spoken) {
            QTest::addRow("binary to decimal, %s", answer)
                << Drill::BinaryToDecimal << QVariant(73) << "What is 1 0 0 1 0 0 1 in decimal?"
                << answer << shown << spoken;
        };
        b2d("0", "Your answer: 0 = 00000000",
            "Your answer: 0 = 0 0 0 0 0 0 0 0, digits 2, 5 and 8 differ");
        b2d("1", "Your answer: 1 = 00000001",
            "Your answer: 1 = 0 0 0 0 0 0 0 1, digits 2 and 5 differ");
        b2d("13", "Your answer: 13 = 00001101",
            "Your answer: 13 = 0 0 0 0 1 1 0 1, digits 2 and 6 differ");
        b2d("255", "Your answer: 255 = 11111111",
            "Your answer: 255 = 1 1 1 1 1 1 1 1, digits 1, 3, 4, 6 and 7 differ");
        // 300 does not fit into eight digits, so the line gives no binary form and names no
        // differing digits.
        b2d("300", "Your answer: 300", "Your answer: 300");
        const auto d2b = [](const char *answer, const char *shown, const char *spoken) {
            QTest::addRow("decimal to binary, %s", answer)
                << Drill::DecimalToBinary << QVariant(73) << "What is 73 in binary?" << answer
                << shown << spoken;
        };
        // A short answer is compared from the left with 73 without its leading zero, 1001001, and
        // only as far as the answer goes. So "0" differs in digit 1, and "1" in none although it
        // is wrong.
        d2b("0", "Your answer: 0 = 0", "Your answer: 0 = 0, digit 1 differs");
        d2b("1", "Your answer: 1 = 1", "Your answer: 1 = 1");
        d2b("1101", "Your answer: 1101 = 13", "Your answer: 1 1 0 1 = 13, digit 2 differs");
        // An answer of eight digits is compared with the padded form instead: against 01001001,
        // the ones at places 1, 3, 4, 6 and 7 differ.
        d2b("11111111", "Your answer: 11111111 = 255",
            "Your answer: 1 1 1 1 1 1 1 1 = 255, digits 1, 3, 4, 6 and 7 differ");
        // The 10 in the question is a decimal number that happens to look like binary, so it must
        // not be said as "1 0"; the answer 1011 is binary and is said digit by digit.
        QTest::newRow("decimal to binary, 10 is a number")
            << Drill::DecimalToBinary << QVariant(10) << "What is 10 in binary?"
            << "1011"
            << "Your answer: 1011 = 11"
            << "Your answer: 1 0 1 1 = 11, digit 4 differs";
        const auto t2b = [](const char *answer, const char *shown, const char *spoken) {
            QTest::addRow("text to binary, %s", answer)
                << Drill::TextToBinary << QVariant("J") << "What is capital J in binary?" << answer
                << shown << spoken;
        };
        t2b("01000001", "Your answer: 01000001 = \"A\"",
            "Your answer: 0 1 0 0 0 0 0 1 = capital A, digits 5, 7 and 8 differ");
        t2b("01101010", "Your answer: 01101010 = \"j\"",
            "Your answer: 0 1 1 0 1 0 1 0 = lowercase j, digit 3 differs");
        // Without its leading zero the code still reads as J and no digit is reported as
        // differing, yet the answer counts as wrong: the drill wants all eight digits.
        t2b("1001010", "Your answer: 1001010 = \"J\"", "Your answer: 1 0 0 1 0 1 0 = capital J");
        QTest::newRow("text to binary, lowercase question")
            << Drill::TextToBinary << QVariant("z") << "What is lowercase z in binary?"
            << "01011010"
            << "Your answer: 01011010 = \"Z\""
            << "Your answer: 0 1 0 1 1 0 1 0 = capital Z, digit 3 differs";
        const auto b2t = [](const char *answer, const char *shown, const char *spoken) {
            QTest::addRow("binary to text, %s", answer)
                << Drill::BinaryToText << QVariant("J") << "Which letter is 0 1 0 0 1 0 1 0?"
                << answer << shown << spoken;
        };
        b2t("A", "Your answer: \"A\" = 01000001",
            "Your answer: capital A = 0 1 0 0 0 0 0 1, digits 5, 7 and 8 differ");
        b2t("a", "Your answer: \"a\" = 01100001",
            "Your answer: lowercase a = 0 1 1 0 0 0 0 1, digits 3, 5, 7 and 8 differ");
        b2t("z", "Your answer: \"z\" = 01111010",
            "Your answer: lowercase z = 0 1 1 1 1 0 1 0, digits 3 and 4 differ");
        // Two letters have no single code, so the answer stays in quotes and is said just as it is
        // shown.
        b2t("ab", "Your answer: \"ab\"", "Your answer: \"ab\"");
    }
    void spokenDrills()
    {
        QFETCH(Drill, drill);
        QFETCH(QVariant, question);
        QFETCH(QString, spokenQuestion);
        QFETCH(QString, answer);
        QFETCH(QString, shownLine);
        QFETCH(QString, spokenLine);
        QCOMPARE(drill::spokenQuestion(drill, question), spokenQuestion);
        // Every row must hold a wrong answer; one with a right answer would fail here before its
        // review is compared.
        QVERIFY(!drill::isRight(drill, answer, question));
        const AnswerReview review = reviewAnswer(drill, question, answer);
        QCOMPARE(review.line, shownLine);
        QCOMPARE(review.spoken, spokenLine);
    }

    // The right answer and its explanation as said: each binary number digit by digit and each
    // letter with its case, where the screen shows them as they are written.
    void spokenAnswers_data()
    {
        QTest::addColumn<Drill>("drill");
        QTest::addColumn<QVariant>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("explanation");
        // The decimal 10 stays whole in the answer and in the sum, while the binary 00001010 is
        // spelled out. The two can't be told apart by their digits alone.
        QTest::newRow("binary to decimal 10")
            << Drill::BinaryToDecimal << QVariant(10) << "10"
            << "The binary was 0 0 0 0 1 0 1 0.\nThe ON place values are: 8, 2.\n8 + 2 = 10";
        QTest::newRow("binary to decimal 0")
            << Drill::BinaryToDecimal << QVariant(0) << "0"
            << "The binary was 0 0 0 0 0 0 0 0.\nNo place value is ON, so the number is 0.";
        QTest::newRow("decimal to binary 0")
            << Drill::DecimalToBinary << QVariant(0) << "0"
            << "Start with 0: no place value fits.\nResult: 0 0 0 0 0 0 0 0.";
        // The answer is said without leading zeros, "1 0 1", but the explanation's result has all
        // eight digits.
        QTest::newRow("decimal to binary 5")
            << Drill::DecimalToBinary << QVariant(5) << "1 0 1"
            << "Start with 5 and subtract place values that fit:\n4 fits into 5, 1 fits into 1.\n"
               "Result: 0 0 0 0 0 1 0 1";
        // The letter's spoken form takes the place of the quoted one, hence "lowercase l is
        // lowercase". Prefix, position and code are each spelled out, while "12th" is left as it
        // is.
        QTest::newRow("text to binary l")
            << Drill::TextToBinary << QVariant("l") << "0 1 1 0 1 1 0 0"
            << QString::fromUtf8("lowercase l is lowercase → prefix 0 1 1.\nIt is the 12th letter "
                                 "→ 0 1 1 0 0 in binary.\nCombined: 0 1 1 0 1 1 0 0");
        QTest::newRow("binary to text W")
            << Drill::BinaryToText << QVariant("W") << "capital W"
            << "The binary was 0 1 0 1 0 1 1 1.\nPrefix 0 1 0 = uppercase.\nLast 5 digits = 23 = "
               "23rd letter of the alphabet = capital W";
    }
    void spokenAnswers()
    {
        QFETCH(Drill, drill);
        QFETCH(QVariant, question);
        QFETCH(QString, answer);
        QFETCH(QString, explanation);
        QCOMPARE(drill::correctAnswer(drill, question, Form::Spoken), answer);
        QCOMPARE(drill::explanation(drill, question, Form::Spoken), explanation);
    }
};

// The registration runs before main and stores only a function that makes the test object; the
// object itself is created when main reaches it in its loop.
TAVORIN_CORE_TEST(TestExplanations)

#include "tst_explanations.moc"
