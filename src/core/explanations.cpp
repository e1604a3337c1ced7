// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "explanations.h"

#include "binaryformat.h"
#include "spokenform.h"

#include <QStringList>

QString letterCaseName(bool upper)
{
    return upper ? QStringLiteral("uppercase") : QStringLiteral("lowercase");
}

QString quotedLetter(const QString &letter)
{
    return u'"' + letter + u'"';
}

QString bitsIn(Form form, const QString &bits)
{
    return form == Form::Spoken ? spoken::binary(bits) : bits;
}

QString quotedLetterIn(Form form, const QString &letter)
{
    return form == Form::Spoken ? spoken::letter(letter) : quotedLetter(letter);
}

QString binaryToDecimalExplanation(int number, Form form)
{
    const QString bits = binary::padded(number);
    const QList<int> places = binary::placeValues(bits.size());
    QStringList on;
    for (qsizetype i = 0; i < bits.size(); ++i) {
        if (bits.at(i) == u'1')
            on.append(QString::number(places.at(i)));
    }
    return QStringLiteral("The binary was ") + bitsIn(form, bits) +
           QStringLiteral(".\nThe ON place values are: ") + on.join(QStringLiteral(", ")) +
           QStringLiteral(".\n") + on.join(QStringLiteral(" + ")) + QStringLiteral(" = ") +
           QString::number(number);
}

QString decimalToBinaryExplanation(int number, Form form)
{
    QStringList steps;
    for (const binary::SubtractionStep &step :
         binary::subtractionSteps(number, binary::placeValues(8))) {
        if (step.on)
            steps.append(
                QStringLiteral("%1 fits into %2").arg(step.placeValue).arg(step.remainder));
    }
    return QStringLiteral("Start with ") + QString::number(number) +
           QStringLiteral(" and subtract place values that fit:\n") +
           steps.join(QStringLiteral(", ")) + QStringLiteral(".\nResult: ") +
           bitsIn(form, binary::padded(number));
}

QString textToBinaryExplanation(const QString &letter, Form form)
{
    const binary::LetterCode code = binary::letterCode(letter);
    return quotedLetterIn(form, letter) + QStringLiteral(" is ") + letterCaseName(code.upper) +
           QStringLiteral(" \u2192 prefix ") + bitsIn(form, code.bits.left(3)) +
           QStringLiteral(".\nIt is the ") + QString::number(code.position) +
           binary::ordinalSuffix(code.position) + QStringLiteral(" letter \u2192 ") +
           bitsIn(form, code.bits.mid(3)) + QStringLiteral(" in binary.\nCombined: ") +
           bitsIn(form, code.bits);
}

QString binaryToTextExplanation(const QString &letter, Form form)
{
    const binary::LetterCode code = binary::letterCode(letter);
    const QString prefix = bitsIn(form, code.bits.left(3));
    const QString position = QString::number(code.position);
    return QStringLiteral("The binary was ") + bitsIn(form, code.bits) +
           QStringLiteral(".\nPrefix ") + prefix + QStringLiteral(" = ") +
           letterCaseName(code.upper) + QStringLiteral(".\nLast 5 digits = ") + position +
           QStringLiteral(" = ") + position + binary::ordinalSuffix(code.position) +
           QStringLiteral(" letter of the alphabet = ") + quotedLetterIn(form, letter);
}
