/*
 * Formats numbers as binary digits, place values and ordinal suffixes.
 */
#include "binaryformat.h"

namespace binary {

QString padded(int value, int width)
{
    // Padding only adds zeros; a value wider than width keeps all its digits.
    return QString::number(value, 2).rightJustified(width, QLatin1Char('0'));
}

QString plain(int value)
{
    return QString::number(value, 2);
}

QList<int> placeValues(int digits)
{
    // Four digits give 8, 4, 2, 1; zero digits give an empty list.
    QList<int> values;
    for (int exponent = digits - 1; exponent >= 0; --exponent)
        values.append(1 << exponent);
    return values;
}

QString ordinalSuffix(int n)
{
    // Tested before the last digit, which would give "11st".
    if (n == 11 || n == 12 || n == 13)
        return QStringLiteral("th");
    switch (n % 10) {
    case 1:
        return QStringLiteral("st");
    case 2:
        return QStringLiteral("nd");
    case 3:
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}

} // namespace binary
