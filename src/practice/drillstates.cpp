/*
 * Supplies the questions, the displayed texts and the answer checks of four drills, two on numbers
 * and two on letters. Each drill is a constant table of functions that its page state hands to the
 * shared exercise base on construction. A question travels as a QVariant: the table's first
 * function draws it, and the others turn that same value into the prompt, the solution, the
 * explanation and the verdict. Nothing is kept here between questions.
 */
#include "drillstates.h"

#include "practice/explanations.h"
#include "shell/binaryformat.h"

#include <QRandomGenerator>

int NumberExerciseState::getNumber()
{
    // The bound is exclusive, so 255 is the largest result and every number fits in eight binary
    // digits.
    return int(QRandomGenerator::securelySeeded().bounded(256));
}

QString NumberExerciseState::getBinaryNumber(int number)
{
    return binary::plain(number);
}

const QString LetterExerciseState::alphabet =
    QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz");

QString LetterExerciseState::generateRandomString()
{
    // The alphabet has 52 characters, so the index runs from 0 to 51 and mid() always finds one.
    const auto index = QRandomGenerator::securelySeeded().bounded(int(alphabet.size()));
    return alphabet.mid(index, 1);
}

QString LetterExerciseState::getBinaryNumber(const QString &letter)
{
    // Only the first character counts, and an empty string is taken as code 0 so that at(0) is
    // never called on it. "A" has code 65, which gives "01000001".
    return binary::padded(letter.isEmpty() ? 0 : letter.at(0).unicode());
}

namespace {

// The number drills read their question as a number, the letter drills as a letter.
int number(const QVariant &question)
{
    return question.toInt();
}

QString letter(const QVariant &question)
{
    return question.toString();
}

// Shows base 2 and compares values, not text: for the question 5 the prompt is "101", and both "5"
// and "05" are accepted.
const ExerciseRules binaryToDecimal{
    Drill::BinaryToDecimal,
    [] { return QVariant(NumberExerciseState::getNumber()); },
    [](const QVariant &q) { return NumberExerciseState::getBinaryNumber(number(q)); },
    [](const QVariant &q) { return QString::number(number(q)); },
    [](const QVariant &q) { return binaryToDecimalExplanation(number(q)); },
    [](const QString &answer, const QVariant &q) { return answer.toInt() == number(q); },
};

const ExerciseRules decimalToBinary{
    Drill::DecimalToBinary,
    [] { return QVariant(NumberExerciseState::getNumber()); },
    [](const QVariant &q) { return QString::number(number(q)); },
    [](const QVariant &q) { return NumberExerciseState::getBinaryNumber(number(q)); },
    [](const QVariant &q) { return decimalToBinaryExplanation(number(q)); },
    // Both digit strings read as decimal numbers, so leading zeros make no difference.
    [](const QString &answer, const QVariant &q) {
        // For the question 5, "101" and "0101" both read as one hundred and one and match. The
        // longest expected string, "11111111", is about eleven million as a decimal, well within
        // an int.
        return answer.toInt() == NumberExerciseState::getBinaryNumber(number(q)).toInt();
    },
};

const ExerciseRules textToBinary{
    Drill::TextToBinary,
    [] { return QVariant(LetterExerciseState::generateRandomString()); },
    [](const QVariant &q) { return letter(q); },
    [](const QVariant &q) { return LetterExerciseState::getBinaryNumber(letter(q)); },
    [](const QVariant &q) { return textToBinaryExplanation(letter(q)); },
    // All eight digits: the leading zero counts.
    [](const QString &answer, const QVariant &q) {
        // Compared as text, so for "A" the answer "01000001" passes and "1000001" does not.
        return answer == LetterExerciseState::getBinaryNumber(letter(q));
    },
};

// The solution is shown in quotes, but the answer is compared with the bare letter.
const ExerciseRules binaryToText{
    Drill::BinaryToText,
    [] { return QVariant(LetterExerciseState::generateRandomString()); },
    [](const QVariant &q) { return LetterExerciseState::getBinaryNumber(letter(q)); },
    [](const QVariant &q) { return quotedLetter(letter(q)); },
    [](const QVariant &q) { return binaryToTextExplanation(letter(q)); },
    // One letter, of the same case.
    [](const QString &answer, const QVariant &q) { return answer == letter(q); },
};

} // namespace

PracticeBinaryToDecimalPageState::PracticeBinaryToDecimalPageState(QObject *parent)
    : NumberExerciseState(binaryToDecimal, parent)
{
}

PracticeDecimalToBinaryPageState::PracticeDecimalToBinaryPageState(QObject *parent)
    : NumberExerciseState(decimalToBinary, parent)
{
}

PracticeTextToBinaryPageState::PracticeTextToBinaryPageState(QObject *parent)
    : LetterExerciseState(textToBinary, parent)
{
}

PracticeBinaryToTextPageState::PracticeBinaryToTextPageState(QObject *parent)
    : LetterExerciseState(binaryToText, parent)
{
}
