// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "binaryformat.h"

namespace binary {

QString padded(int value, int width)
{
    // rightJustified() pads but never cuts here, so a value too big for the width keeps its
    // digits: 256 gives nine.
    return QString::number(value, 2).rightJustified(width, QLatin1Char('0'));
}

QString plain(int value)
{
    return QString::number(value, 2);
}

QList<int> placeValues(int digits)
{
    QList<int> values;
    for (int exponent = digits - 1; exponent >= 0; --exponent)
        values.append(1 << exponent);
    return values;
}

QList<int> digits(int value, int width)
{
    QList<int> result;
    for (const QChar digit : padded(value, width))
        result.append(digit == u'1' ? 1 : 0);
    return result;
}

LetterCode letterCode(const QString &letter)
{
    const int code = letter.isEmpty() ? 0 : letter.at(0).unicode();
    const bool upper = code < 'a';
    // Subtracts one less than the case's first letter, so A (65 - 64) and a (97 - 96) both give 1;
    // an empty text gives -64.
    return {code, padded(code), upper, code - (upper ? 'A' - 1 : 'a' - 1)};
}

QList<SubtractionStep> subtractionSteps(int number, const QList<int> &placeValues)
{
    QList<SubtractionStep> steps;
    int rest = number;
    for (const int place : placeValues) {
        // For 5 over the places 4, 2, 1 this gives on, off, on, with the remainders 5, 1, 1.
        const bool on = rest >= place;
        steps.append({place, rest, on});
        if (on)
            rest -= place;
    }
    return steps;
}

} // namespace binary
