// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "answerreview.h"

#include "binaryformat.h"
#include "explanations.h"
#include "spokenform.h"
#include "wording.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The context the review's sentences are translated in.
struct Review
{
    Q_DECLARE_TR_FUNCTIONS(AnswerReview)
};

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
    return Review::tr("The %1 place should be %2.").arg(place).arg((right & place) ? 1 : 0);
}

// What the learner answered, as shown and as said, set in the line "Your answer: ...".
struct Answer
{
    QString shown;
    QString said;
};

QString yourAnswer(const QString &answer)
{
    //: %1 the learner's answer, e.g. "4 = 00000100" or "A" = 01000001.
    return Review::tr("Your answer: %1").arg(answer);
}

// The line "Your answer: ..." with the answer as shown, kept in order in a right-to-left
// language, and where the answer stands in it.
AnswerReview lineOf(const QString &answer)
{
    const QString isolated = wording::isolated(answer);
    AnswerReview review;
    review.line = yourAnswer(isolated);
    review.answerAt = review.line.indexOf(isolated);
    review.answerSize = isolated.size();
    return review;
}

// The line with nothing marked.
AnswerReview plainLine(const Answer &answer)
{
    AnswerReview review = lineOf(answer.shown);
    review.spoken = yourAnswer(answer.said);
    return review;
}

// The line with the answer's `digits` between `before` and `after`, and the digits that differ
// from `right` marked. The two strings are lined up at their right ends; a digit with nothing to
// match is marked too.
AnswerReview markedLine(const Answer &before, const QString &digits, const Answer &after,
                        const QString &right)
{
    const QString answer = before.shown + digits + after.shown;
    AnswerReview review = lineOf(answer);
    // Where the digits landed in the line, in whatever order the language puts the sentence.
    const qsizetype start = review.line.indexOf(answer, review.answerAt) + before.shown.size();
    const qsizetype shift = right.size() - digits.size();
    QList<int> differing;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i + shift < 0 || digits.at(i) != right.at(i + shift)) {
            review.marked.append(int(start + i));
            differing.append(int(i + 1));
        }
    }
    const QString said = before.said + spoken::binary(digits) + after.said;
    //: The learner's answer as a screen reader says it, then which digits differ: %1 "4 = 0 0 0
    //: 0 0 1 0 0", %2 "digit 6 differs".
    review.spoken =
        differing.isEmpty()
            ? yourAnswer(said)
            : Review::tr("Your answer: %1, %2").arg(said, spoken::differingDigits(differing));
    return review;
}

// A letter in quotes, as shown and as said.
Answer quotedAnswer(const QString &letter)
{
    return {quotedLetter(letter), spoken::letter(letter)};
}

// The same text shown and said.
Answer plainAnswer(const QString &text)
{
    return {text, text};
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
        return Review::tr("You read the digits as a decimal number: each binary place is worth "
                          "twice the place to its right.");
    if (a > 255)
        return Review::tr("8 binary digits can hold at most 255.");
    if (reversed(s) != s && a == valueOf(reversed(s)))
        return Review::tr("You read the digits from the wrong end: the rightmost digit is "
                          "worth 1.");
    if (ones != n && a == ones)
        return Review::tr("You counted the 1s: add up the place values of the 1s instead.");
    if (n > 0 && a == 2 * n)
        return Review::tr("Your place values start at 2: the rightmost digit is worth 1.");
    if (single(a ^ n)) {
        const int place = a ^ n;
        //: %1 a place value: 128, 64, ..., 1.
        return a < n ? Review::tr("You left out the %1.").arg(place)
                     : Review::tr("The %1 place holds 0, so it adds nothing.").arg(place);
    }
    return {};
}

AnswerReview binaryToDecimal(int n, const QString &answer)
{
    // At most eight decimal digits, so the value always fits.
    const int a = answer.toInt();
    AnswerReview review = a > 255
                              ? plainLine(plainAnswer(QString::number(a)))
                              : markedLine(plainAnswer(QString::number(a) + QStringLiteral(" = ")),
                                           binary::padded(a), {}, binary::padded(n));
    review.slip = review.spokenSlip = binaryToDecimalSlip(n, a);
    return review;
}

QString decimalToBinarySlip(int n, const QString &digits)
{
    const int a = valueOf(digits);
    if (a != n && valueOf(reversed(digits)) == n)
        return Review::tr("Your digits are in reverse order: the biggest place value comes "
                          "first.");
    if (n > 0 && a == 2 * n)
        return Review::tr("Your answer has an extra digit at the end, which doubles its value.");
    if (n > 1 && a == n / 2)
        return Review::tr("Your answer is missing its last digit.");
    if (single(a ^ n))
        return placeShouldBe(a ^ n, n);
    return {};
}

AnswerReview decimalToBinary(int n, const QString &digits)
{
    AnswerReview review = markedLine(
        {}, digits, plainAnswer(QStringLiteral(" = ") + QString::number(valueOf(digits))),
        binary::padded(n));
    review.slip = review.spokenSlip = decimalToBinarySlip(n, digits);
    return review;
}

QString textToBinarySlip(const QString &letter, const QString &digits, Form form)
{
    const binary::LetterCode x = binary::letterCode(letter);
    const QString &code = x.bits;
    const int a = valueOf(digits);
    if (digits.size() < 8)
        return a == x.code ? Review::tr("A letter's code has 8 digits: keep the leading 0.")
                           : QString();
    const QString prefix = digits.left(3);
    const bool casePrefix = prefix == QLatin1String("010") || prefix == QLatin1String("011");
    if (digits.mid(3) == code.mid(3) && casePrefix && prefix != code.left(3))
        //: %1 "uppercase" or "lowercase"; %2 the 3-digit prefix.
        return Review::tr("Right position, wrong case: %1 letters start with %2.")
            .arg(letterCaseName(x.upper), bitsIn(form, code.left(3)));
    if (prefix == code.left(3) && valueOf(digits.mid(3)) == x.position - 1)
        //: %1 the letter; %2 its place in the alphabet as an ordinal, "13th"; %3 that place in 5
        //: binary digits.
        return Review::tr("Positions count from 1: %1 is the %2 letter, %3.")
            .arg(form == Form::Spoken ? spoken::letter(letter) : letter,
                 wording::ordinal(x.position), bitsIn(form, code.mid(3)));
    if (digits != code && reversed(digits) == code)
        return Review::tr("Your digits are in reverse order: the prefix comes first.");
    if (single(a ^ x.code))
        return placeShouldBe(a ^ x.code, x.code);
    return {};
}

AnswerReview textToBinary(const QString &letter, const QString &digits)
{
    const int a = valueOf(digits);
    const Answer value =
        isLetterCode(a) ? quotedAnswer(QString(QChar(a))) : plainAnswer(QString::number(a));
    AnswerReview review = markedLine(
        {}, digits, {QStringLiteral(" = ") + value.shown, QStringLiteral(" = ") + value.said},
        binary::letterCode(letter).bits);
    review.slip = textToBinarySlip(letter, digits, Form::Shown);
    review.spokenSlip = textToBinarySlip(letter, digits, Form::Spoken);
    return review;
}

QString binaryToTextSlip(const QString &letter, const QString &answer, Form form)
{
    if (answer.size() > 1)
        return Review::tr("Answer with a single letter.");
    const binary::LetterCode x = binary::letterCode(letter);
    const binary::LetterCode given = binary::letterCode(answer);
    const QString &code = x.bits;
    if (answer != letter && answer.toUpper() == letter.toUpper())
        //: %1 the 3-digit prefix; %2 "uppercase" or "lowercase".
        return Review::tr("Right letter, wrong case: prefix %1 means %2.")
            .arg(bitsIn(form, code.left(3)), letterCaseName(x.upper));
    if (answer.size() == 1 && given.upper == x.upper && qAbs(given.position - x.position) == 1)
        //: %1 5 binary digits; %2 their value; %3 the same as an ordinal, "13th".
        return Review::tr("Positions count from 1: %1 is %2, the %3 letter.")
            .arg(bitsIn(form, code.mid(3)), QString::number(x.position),
                 wording::ordinal(x.position));
    return {};
}

AnswerReview binaryToText(const QString &letter, const QString &answer)
{
    AnswerReview review =
        answer.size() == 1
            ? markedLine({quotedLetter(answer) + QStringLiteral(" = "),
                          spoken::letter(answer) + QStringLiteral(" = ")},
                         binary::letterCode(answer).bits, {}, binary::letterCode(letter).bits)
            : plainLine({quotedLetter(answer), spoken::quotedLetters(quotedLetter(answer))});
    review.slip = binaryToTextSlip(letter, answer, Form::Shown);
    review.spokenSlip = binaryToTextSlip(letter, answer, Form::Spoken);
    return review;
}

} // namespace

QStringList AnswerReview::runs() const
{
    QStringList pieces{QString()};
    for (qsizetype i = answerAt; i < answerAt + answerSize; ++i) {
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
