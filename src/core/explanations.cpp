// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "explanations.h"

#include "binaryformat.h"
#include "spokenform.h"
#include "wording.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The context the explanations' sentences are translated in.
struct Explanation
{
    Q_DECLARE_TR_FUNCTIONS(Explanation)
};

} // namespace

QString letterCaseName(bool upper)
{
    return upper ? Explanation::tr("uppercase") : Explanation::tr("lowercase");
}

QString quotedLetter(const QString &letter)
{
    return wording::quoted(letter);
}

QString bitsIn(Form form, const QString &bits)
{
    return form == Form::Spoken ? spoken::binary(bits) : wording::isolated(bits);
}

QString quotedLetterIn(Form form, const QString &letter)
{
    return form == Form::Spoken ? spoken::letter(letter) : quotedLetter(letter);
}

QString binaryToDecimalExplanation(int number, Form form)
{
    const QString bits = binary::padded(number);
    if (number == 0)
        //: %1 the question's 8 binary digits, all of them 0.
        return Explanation::tr("The binary was %1.\nNo place value is ON, so the number is 0.")
            .arg(bitsIn(form, bits));
    const QList<int> places = binary::placeValues(bits.size());
    QStringList on;
    for (qsizetype i = 0; i < bits.size(); ++i) {
        if (bits.at(i) == u'1')
            on.append(QString::number(places.at(i)));
    }
    //: %1 the question's 8 binary digits; %2 the place values of its 1s, as "16, 4, 1"; %3 their
    //: sum, as "16 + 4 + 1"; %4 the number.
    return Explanation::tr("The binary was %1.\nThe ON place values are: %2.\n%3 = %4")
        .arg(bitsIn(form, bits), wording::isolated(on.join(QStringLiteral(", "))),
             wording::isolated(on.join(QStringLiteral(" + "))), QString::number(number));
}

QString decimalToBinaryExplanation(int number, Form form)
{
    if (number == 0)
        //: %1 the answer's 8 binary digits, all of them 0.
        return Explanation::tr("Start with 0: no place value fits.\nResult: %1.")
            .arg(bitsIn(form, binary::padded(0)));
    QStringList steps;
    for (const binary::SubtractionStep &step :
         binary::subtractionSteps(number, binary::placeValues(8))) {
        if (step.on)
            //: A place value that can be taken from what is left: "16 fits into 21".
            steps.append(
                Explanation::tr("%1 fits into %2").arg(step.placeValue).arg(step.remainder));
    }
    //: %1 the number; %2 the place values that fit, as "16 fits into 21, 4 fits into 5"; %3 the
    //: answer's 8 binary digits.
    return Explanation::tr("Start with %1 and subtract place values that fit:\n%2.\nResult: %3")
        .arg(QString::number(number), wording::list(steps), bitsIn(form, binary::padded(number)));
}

QString textToBinaryExplanation(const QString &letter, Form form)
{
    const binary::LetterCode code = binary::letterCode(letter);
    //: %1 the letter in quotes; %2 "uppercase" or "lowercase"; %3 the 3-digit prefix; %4 the
    //: letter's place in the alphabet as an ordinal, "13th"; %5 that place in 5 binary digits;
    //: %6 all 8 digits.
    return Explanation::tr("%1 is %2 \u2192 prefix %3.\nIt is the %4 letter \u2192 %5 in "
                           "binary.\nCombined: %6")
        .arg(quotedLetterIn(form, letter), letterCaseName(code.upper),
             bitsIn(form, code.bits.left(3)), wording::ordinal(code.position),
             bitsIn(form, code.bits.mid(3)), bitsIn(form, code.bits));
}

QString binaryToTextExplanation(const QString &letter, Form form)
{
    const binary::LetterCode code = binary::letterCode(letter);
    //: %1 the question's 8 binary digits; %2 its 3-digit prefix; %3 "uppercase" or "lowercase";
    //: %4 the letter's place in the alphabet as a number; %5 the same as an ordinal, "13th";
    //: %6 the letter in quotes.
    return Explanation::tr("The binary was %1.\nPrefix %2 = %3.\nLast 5 digits = %4 = %5 letter "
                           "of the alphabet = %6")
        .arg(bitsIn(form, code.bits), bitsIn(form, code.bits.left(3)), letterCaseName(code.upper),
             QString::number(code.position), wording::ordinal(code.position),
             quotedLetterIn(form, letter));
}
