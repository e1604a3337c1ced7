/*
 * Builds the worked explanations for conversions between numbers or letters and binary. The number
 * texts walk the place values from the highest down, while the letter texts split a code into its
 * case prefix and alphabet position through letterCode(). All of them take the correct value, not
 * the learner's answer, and return finished text with line breaks.
 */
#include "explanations.h"

#include "shell/binaryformat.h"

#include <QStringList>

namespace {

// A letter's code read the way the letter lessons teach it: three digits of case, then the
// letter's position in the alphabet (1 for A up to 26 for Z).
struct LetterCode
{
    QString bits;
    bool upper;
    int position;
};

LetterCode letterCode(const QString &letter, bool upper)
{
    // An empty letter counts as code 0, as at(0) needs at least one character.
    const int code = letter.isEmpty() ? 0 : letter.at(0).unicode();
    // Codes 65 and 97 are "A" and "a", so taking off 64 or 96 gives 1 for both; "C" is 67 - 64 =
    // 3.
    return {binary::padded(code), upper, code - (upper ? 64 : 96)};
}

} // namespace

QString letterCaseName(bool upper)
{
    return upper ? QStringLiteral("uppercase") : QStringLiteral("lowercase");
}

QString quotedLetter(const QString &letter)
{
    return u'"' + letter + u'"';
}

QString binaryToDecimalExplanation(int number)
{
    const QString bits = binary::padded(number);
    // One place value per digit, highest first, so index i means the same digit in both lists.
    const QList<int> places = binary::placeValues(bits.size());
    QStringList on;
    for (qsizetype i = 0; i < bits.size(); ++i) {
        if (bits.at(i) == u'1')
            on.append(QString::number(places.at(i)));
    }
    return QStringLiteral("The binary was ") + bits +
           QStringLiteral(".\nThe ON place values are: ") + on.join(QStringLiteral(", ")) +
           QStringLiteral(".\n") + on.join(QStringLiteral(" + ")) + QStringLiteral(" = ") +
           QString::number(number);
}

QString decimalToBinaryExplanation(int number)
{
    int rest = number;
    QStringList steps;
    for (const int place : binary::placeValues(8)) {
        // Taking the largest fitting place first uses each place at most once: 13 gives 8 into 13,
        // 4 into 5 and 1 into 1. The step is recorded before the subtraction because it quotes the
        // rest as it was.
        if (rest >= place) {
            steps.append(QStringLiteral("%1 fits into %2").arg(place).arg(rest));
            rest -= place;
        }
    }
    return QStringLiteral("Start with ") + QString::number(number) +
           QStringLiteral(" and subtract place values that fit:\n") +
           steps.join(QStringLiteral(", ")) + QStringLiteral(".\nResult: ") +
           binary::padded(number);
}

QString textToBinaryExplanation(const QString &letter)
{
    // A character without case equals its own toUpper() and so counts as uppercase.
    const LetterCode code = letterCode(letter, letter.toUpper() == letter);
    return quotedLetter(letter) + QStringLiteral(" is ") + letterCaseName(code.upper) +
           QStringLiteral(" \u2192 prefix ") +
           (code.upper ? QStringLiteral("010") : QStringLiteral("011")) +
           QStringLiteral(".\nIt is the ") + QString::number(code.position) +
           binary::ordinalSuffix(code.position) + QStringLiteral(" letter \u2192 ") +
           code.bits.mid(3) + QStringLiteral(" in binary.\nCombined: ") + code.bits;
}

QString binaryToTextExplanation(const QString &letter)
{
    // The bits do not depend on the case passed in, so this first call may pass either; the prefix
    // read from them then picks the case for the second call, which needs it for the position.
    const QString prefix = letterCode(letter, true).bits.left(3);
    const LetterCode code = letterCode(letter, prefix == QLatin1String("010"));
    const QString position = QString::number(code.position);
    return QStringLiteral("The binary was ") + code.bits + QStringLiteral(".\nPrefix ") + prefix +
           QStringLiteral(" = ") + letterCaseName(code.upper) +
           QStringLiteral(".\nLast 5 digits = ") + position + QStringLiteral(" = ") + position +
           binary::ordinalSuffix(code.position) + QStringLiteral(" letter of the alphabet = ") +
           quotedLetter(letter);
}
