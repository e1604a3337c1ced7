// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "lessoncontent.h"

#include "binaryformat.h"
#include "lessonmath.h"
#include "spokenform.h"
#include "wording.h"

namespace {

constexpr int kReadingExample = 21;
constexpr int kReadingQuestion = 42;
constexpr int kFirstWorkedExample = 42;
constexpr int kSecondWorkedExample = 13;
constexpr int kSubtractionQuestion = 77;

} // namespace

QList<bool> subtractionOnFlags(int number, const QList<int> &placeValues)
{
    QList<bool> flags;
    for (const binary::SubtractionStep &step : binary::subtractionSteps(number, placeValues))
        flags.append(step.on);
    return flags;
}

QList<int> subtractionRemainders(int number, const QList<int> &placeValues)
{
    QList<int> remainders;
    for (const binary::SubtractionStep &step : binary::subtractionSteps(number, placeValues))
        remainders.append(step.remainder);
    return remainders;
}

QList<int> LessonContent::readingExample()
{
    return binary::digits(kReadingExample);
}

QList<int> LessonContent::readingQuestion()
{
    return binary::digits(kReadingQuestion);
}

QList<int> LessonContent::placeValues()
{
    return binary::placeValues(8);
}

QList<bool> LessonContent::example42OnFlags()
{
    return subtractionOnFlags(kFirstWorkedExample, placeValues());
}

QList<int> LessonContent::example42Remainders()
{
    return subtractionRemainders(kFirstWorkedExample, placeValues());
}

QList<bool> LessonContent::example13OnFlags()
{
    return subtractionOnFlags(kSecondWorkedExample, placeValues());
}

QList<int> LessonContent::example13Remainders()
{
    return subtractionRemainders(kSecondWorkedExample, placeValues());
}

QList<int> LessonContent::subtractionQuestion()
{
    return binary::digits(kSubtractionQuestion);
}

namespace {

// A label and what it labels, as "16: 1" (a place value and its digit) or "Prefix: 0 1 0".
QString labelled(const QString &label, const QString &what)
{
    //: A label and what it labels, as a screen reader says them: a place value and the digit
    //: under it, "16: 1", or a group of a letter's code and its digits, "Prefix: 0 1 0".
    return LessonSpeech::tr("%1: %2").arg(label, what);
}

} // namespace

QString LessonSpeech::digits(const QStringList &digits)
{
    //: What a screen reader says of a row of digit tiles: %1 the digits, as "0, 1".
    return tr("Digits: %1.").arg(wording::list(digits));
}

QString LessonSpeech::powersOfTwo(int places)
{
    const QList<int> values = binary::placeValues(places);
    QStringList powers;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString power = QStringLiteral("2") + lesson::superscript(int(values.size() - 1 - i));
        powers << QStringLiteral("%1 = %2").arg(power).arg(values.at(i));
    }
    //: What a screen reader says of the row of powers over place values: %1 the powers with their
    //: values, as "2⁷ = 128, 2⁶ = 64".
    return tr("Powers of 2: %1.").arg(wording::list(powers));
}

QString LessonSpeech::bitColumns(const QList<int> &digits, bool valuesAbove,
                                 const QStringList &wordsBelow)
{
    const QList<int> values = binary::placeValues(int(digits.size()));
    QStringList columns;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const bool on = digits.at(i) == 1;
        const QString digit = on ? QStringLiteral("1") : QStringLiteral("0");
        const QString value =
            valuesAbove || on ? QString::number(values.at(i)) : QStringLiteral("-");
        QString column = valuesAbove ? labelled(value, digit) : labelled(digit, value);
        if (i < wordsBelow.size())
            column += u' ' + wordsBelow.at(i);
        columns << column;
    }
    return valuesAbove
               //: What a screen reader says of a row of digits under their place values: %1 the
               //: columns, as "128: 0 OFF, 64: 1 ON".
               ? tr("Place values and digits: %1.").arg(wording::list(columns))
               //: What a screen reader says of a row of digits over their place values (a dash
               //: where the digit is 0): %1 the columns, as "0: -, 1: 64".
               : tr("Digits and place values: %1.").arg(wording::list(columns));
}

QString LessonSpeech::step(const QString &number, const QString &text)
{
    //: A numbered step as a screen reader says it: %1 its number, %2 what it says.
    return sentence({tr("Step %1: %2").arg(number, text)});
}

QString LessonSpeech::subtraction(int placeValue, bool on, const QString &comparison)
{
    //: A row of the subtraction method as a screen reader says it: %1 the place value, %2 its
    //: digit, %3 the comparison, as "32: 1, 42 ≥ 32 ✓ → 42 - 32 = 10".
    return sentence(
        {tr("%1: %2, %3")
             .arg(QString::number(placeValue), on ? QStringLiteral("1") : QStringLiteral("0"),
                  comparison.simplified())});
}

QString LessonSpeech::binaryNumber(const QString &bits)
{
    //: The binary number a lesson page asks about, as a screen reader says it: %1 its digits,
    //: one by one.
    return tr("Binary number: %1.").arg(spoken::binary(bits));
}

QString LessonSpeech::decimalNumber(const QString &number)
{
    //: The decimal number a lesson page asks about, as a screen reader says it.
    return tr("Decimal number: %1.").arg(number);
}

QString LessonSpeech::letter(const QString &letter)
{
    //: The letter a lesson page asks about, as a screen reader says it: %1 the letter with its
    //: case, as "lowercase r".
    return tr("Letter: %1.").arg(spoken::letter(letter));
}

QString LessonSpeech::becomes(const QString &from, const QString &to)
{
    //: A row that shows one thing with an arrow to another, as a screen reader says it:
    //: "0 1 0 → Uppercase".
    return tr("%1 → %2").arg(from, to);
}

QString LessonSpeech::letterCode(const QString &letter, int code)
{
    //: A letter and its number in ASCII, as a screen reader says them: %1 the letter with its
    //: case, as "capital A"; %2 the number.
    return tr("%1 is %2").arg(spoken::letter(letter)).arg(code);
}

QString LessonSpeech::asciiCodes(const QStringList &entries)
{
    //: What a screen reader says of a table of letters and their ASCII numbers: %1 the entries,
    //: as "capital A is 65, capital B is 66".
    return tr("ASCII codes: %1.").arg(wording::list(entries));
}

QString LessonSpeech::codeGroup(const QString &label, const QString &bits, const QString &hint)
{
    const QString group = labelled(label, spoken::binary(bits));
    return sentence(hint.isEmpty() ? QStringList{group} : QStringList{group, hint});
}

QString LessonSpeech::sentence(const QStringList &parts)
{
    QString text = wording::list(parts).trimmed();
    if (!text.isEmpty() && !QStringLiteral(".?!").contains(text.back()))
        text += u'.';
    return text;
}
