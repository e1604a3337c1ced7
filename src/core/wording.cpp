// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "wording.h"

#include <QCoreApplication>

namespace wording {

namespace {

// The language's form of the ordinal of n, with %1 where the number goes.
QString ordinalForm(int n)
{
    // English picks the suffix by the last digits; each language translates each form its own
    // way (German "%1." for all). A letter is the thing counted, for languages whose ordinals
    // agree with it.
    if (n == 1)
        return QCoreApplication::translate("Ordinal", "%1st", "of the first letter");
    if (n % 100 >= 11 && n % 100 <= 13)
        return QCoreApplication::translate("Ordinal", "%1th", "of a letter: 4th to 20th");
    switch (n % 10) {
    case 1:
        return QCoreApplication::translate("Ordinal", "%1st", "of a letter: 21st");
    case 2:
        return QCoreApplication::translate("Ordinal", "%1nd", "of a letter: 2nd, 22nd");
    case 3:
        return QCoreApplication::translate("Ordinal", "%1rd", "of a letter: 3rd, 23rd");
    default:
        return QCoreApplication::translate("Ordinal", "%1th", "of a letter: 4th to 20th");
    }
}

} // namespace

QString ordinal(int n)
{
    return ordinalForm(n).arg(n);
}

QStringList ordinalAround(int n)
{
    const QString form = ordinalForm(n);
    const qsizetype at = form.indexOf(QLatin1String("%1"));
    if (at < 0)
        return {form, QString()};
    return {form.left(at), form.mid(at + 2)};
}

QString quoted(const QString &letter)
{
    return isolated(
        QCoreApplication::translate("Wording", "\"%1\"", "a letter in quotes").arg(letter));
}

QString list(const QStringList &items)
{
    return items.join(QCoreApplication::translate("Wording", ", ", "between the items of a list"));
}

bool rightToLeft()
{
    // Set by each translation, as Qt's own translations mark their direction.
    return QCoreApplication::translate("Wording", "LTR",
                                       "RTL in a right-to-left language, else LTR") ==
           QLatin1String("RTL");
}

QString isolated(const QString &text)
{
    if (!rightToLeft() || text.isEmpty())
        return text;
    return QChar(0x2066) + text + QChar(0x2069);
}

} // namespace wording
