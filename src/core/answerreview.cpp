// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "answerreview.h"

#include "binaryformat.h"
#include "explanations.h"
#include "spokenform.h"

#include <algorithm>

namespace {

const QString yourAnswer = QStringLiteral("Your answer: ");

QString reversed(QString digits)
{
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// A string of binary digits read as a number.
int valueOf(const QString &digits)
{
    return digits.toInt(nullptr, 2);
}

// Whether x is exactly one of the place values 128, 64, ..., 1: the answer is one digit off.
bool single(int x)
{
    return x > 0 && x <= 128 && (x & (x - 1)) == 0;
}

QString placeShouldBe(int place, int right)
{
    return QStringLiteral("The %1 place should be %2.").arg(place).arg((right & place) ? 1 : 0);
}

// "Your answer: " + answer, with nothing marked.
AnswerReview plainLine(const QString &answer)
{
    const QString line = yourAnswer + answer;
    return AnswerReview{line, {}, {}, spoken::quotedLetters(line), {}};
}

// "Your answer: " + before + digits + after, with the digits that differ from `right` marked. The
// two strings are lined up at their right ends; a digit with nothing to match is marked too.
AnswerReview markedLine(const QString &before, const QString &digits, const QString &after,
                        const QString &right)
{
    AnswerReview review{yourAnswer + before + digits + after, {}, {}, {}, {}};
    const qsizetype start = yourAnswer.size() + before.size();
    const qsizetype shift = right.size() - digits.size();
    QList<int> differing;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i + shift < 0 || digits.at(i) != right.at(i + shift)) {
            review.marked.append(int(start + i));
            differing.append(int(i + 1));
        }
    }
    review.spoken = spoken::quotedLetters(yourAnswer + before) + spoken::binary(digits) +
                    spoken::quotedLetters(after);
    if (!differing.isEmpty())
        review.spoken += QStringLiteral(", ") + spoken::differingDigits(differing);
    return review;
}

bool isLetterCode(int value)
{
    return (value >= 'A' && value <= 'Z') || (value >= 'a' && value <= 'z');
}

QString binaryToDecimalSlip(int n, int a)
{
    const QString s = binary::plain(n);
    const int ones = int(s.count(u'1'));
    // Checked first: the question's own digits read as a decimal number are often over 255.
    if (a != n && a == s.toInt())
        return QStringLiteral("You read the digits as a decimal number: each binary place is "
                              "worth twice the place to its right.");
    if (a > 255)
        return QStringLiteral("8 binary digits can hold at most 255.");
    if (reversed(s) != s && a == valueOf(reversed(s)))
        return QStringLiteral("You read the digits from the wrong end: the rightmost digit is "
                              "worth 1.");
    if (ones != n && a == ones)
        return QStringLiteral("You counted the 1s: add up the place values of the 1s instead.");
    if (n > 0 && a == 2 * n)
        return QStringLiteral("Your place values start at 2: the rightmost digit is worth 1.");
    if (single(a ^ n)) {
        const int place = a ^ n;
        return a < n ? QStringLiteral("You left out the %1.").arg(place)
                     : QStringLiteral("The %1 place holds 0, so it adds nothing.").arg(place);
    }
    return {};
}

AnswerReview binaryToDecimal(int n, const QString &answer)
{
    // At most eight decimal digits, so the value always fits.
    const int a = answer.toInt();
    AnswerReview review = a > 255 ? plainLine(QString::number(a))
                                  : markedLine(QString::number(a) + QStringLiteral(" = "),
                                               binary::padded(a), {}, binary::padded(n));
    review.slip = review.spokenSlip = binaryToDecimalSlip(n, a);
    return review;
}

QString decimalToBinarySlip(int n, const QString &digits)
{
    const int a = valueOf(digits);
    if (a != n && valueOf(reversed(digits)) == n)
        return QStringLiteral("Your digits are in reverse order: the biggest place value comes "
                              "first.");
    if (n > 0 && a == 2 * n)
        return QStringLiteral("Your answer has an extra digit at the end, which doubles its "
                              "value.");
    if (n > 1 && a == n / 2)
        return QStringLiteral("Your answer is missing its last digit.");
    if (single(a ^ n))
        return placeShouldBe(a ^ n, n);
    return {};
}

AnswerReview decimalToBinary(int n, const QString &digits)
{
    AnswerReview review = markedLine(
        {}, digits, QStringLiteral(" = ") + QString::number(valueOf(digits)), binary::padded(n));
    review.slip = review.spokenSlip = decimalToBinarySlip(n, digits);
    return review;
}

QString textToBinarySlip(const QString &letter, const QString &digits, Form form)
{
    const binary::LetterCode x = binary::letterCode(letter);
    const QString &code = x.bits;
    const int a = valueOf(digits);
    if (digits.size() < 8)
        return a == x.code ? QStringLiteral("A letter's code has 8 digits: keep the leading 0.")
                           : QString();
    const QString prefix = digits.left(3);
    const bool casePrefix = prefix == QLatin1String("010") || prefix == QLatin1String("011");
    if (digits.mid(3) == code.mid(3) && casePrefix && prefix != code.left(3))
        return QStringLiteral("Right position, wrong case: ") + letterCaseName(x.upper) +
               QStringLiteral(" letters start with ") + bitsIn(form, code.left(3)) + u'.';
    if (prefix == code.left(3) && valueOf(digits.mid(3)) == x.position - 1)
        return QStringLiteral("Positions count from 1: ") +
               (form == Form::Spoken ? spoken::letter(letter) : letter) +
               QStringLiteral(" is the ") + QString::number(x.position) +
               binary::ordinalSuffix(x.position) + QStringLiteral(" letter, ") +
               bitsIn(form, code.mid(3)) + u'.';
    if (digits != code && reversed(digits) == code)
        return QStringLiteral("Your digits are in reverse order: the prefix comes first.");
    if (single(a ^ x.code))
        return placeShouldBe(a ^ x.code, x.code);
    return {};
}

AnswerReview textToBinary(const QString &letter, const QString &digits)
{
    const int a = valueOf(digits);
    const QString value = isLetterCode(a) ? quotedLetter(QString(QChar(a))) : QString::number(a);
    AnswerReview review =
        markedLine({}, digits, QStringLiteral(" = ") + value, binary::letterCode(letter).bits);
    review.slip = textToBinarySlip(letter, digits, Form::Shown);
    review.spokenSlip = textToBinarySlip(letter, digits, Form::Spoken);
    return review;
}

QString binaryToTextSlip(const QString &letter, const QString &answer, Form form)
{
    if (answer.size() > 1)
        return QStringLiteral("Answer with a single letter.");
    const binary::LetterCode x = binary::letterCode(letter);
    const binary::LetterCode given = binary::letterCode(answer);
    const QString &code = x.bits;
    if (answer != letter && answer.toUpper() == letter.toUpper())
        return QStringLiteral("Right letter, wrong case: prefix ") + bitsIn(form, code.left(3)) +
               QStringLiteral(" means ") + letterCaseName(x.upper) + u'.';
    if (answer.size() == 1 && given.upper == x.upper && qAbs(given.position - x.position) == 1)
        return QStringLiteral("Positions count from 1: ") + bitsIn(form, code.mid(3)) +
               QStringLiteral(" is ") + QString::number(x.position) + QStringLiteral(", the ") +
               QString::number(x.position) + binary::ordinalSuffix(x.position) +
               QStringLiteral(" letter.");
    return {};
}

AnswerReview binaryToText(const QString &letter, const QString &answer)
{
    AnswerReview review =
        answer.size() == 1
            ? markedLine(quotedLetter(answer) + QStringLiteral(" = "),
                         binary::letterCode(answer).bits, {}, binary::letterCode(letter).bits)
            : plainLine(quotedLetter(answer));
    review.slip = binaryToTextSlip(letter, answer, Form::Shown);
    review.spokenSlip = binaryToTextSlip(letter, answer, Form::Spoken);
    return review;
}

} // namespace

QStringList AnswerReview::runs() const
{
    QStringList pieces{QString()};
    for (qsizetype i = 0; i < line.size(); ++i) {
        const bool isMarked = marked.contains(int(i));
        // Even pieces are plain, odd ones marked.
        if (isMarked != (pieces.size() % 2 == 0))
            pieces.append(QString());
        pieces.last().append(line.at(i));
    }
    return pieces;
}

AnswerReview reviewAnswer(Drill drill, const QVariant &question, const QString &answer)
{
    switch (drill) {
    case Drill::BinaryToDecimal:
        return binaryToDecimal(question.toInt(), answer);
    case Drill::DecimalToBinary:
        return decimalToBinary(question.toInt(), answer);
    case Drill::TextToBinary:
        return textToBinary(question.toString(), answer);
    case Drill::BinaryToText:
        return binaryToText(question.toString(), answer);
    }
    return {};
}
