// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "lessonmath.h"

#include "binaryformat.h"
#include "wording.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace lesson {

namespace {

// The context the lessons' rows are translated in.
struct LessonMath
{
    Q_DECLARE_TR_FUNCTIONS(LessonMath)
};

} // namespace

QString sumLine(const QList<int> &digits)
{
    const QList<int> values = binary::placeValues(int(digits.size()));
    QStringList terms;
    int total = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (digits[i] == 1) {
            terms.append(QString::number(values[i]));
            total += values[i];
        }
    }
    if (terms.isEmpty())
        return QStringLiteral("0");
    return terms.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + QString::number(total);
}

QString comparison(int remainder, int placeValue, bool on)
{
    const QString left = QString::number(remainder);
    const QString value = QString::number(placeValue);
    // A row is worked like an equation, from left to right in every language: in a right-to-left
    // one it is kept as one left-to-right run, so "42 < 128" does not turn into "128 > 42".
    if (!on)
        //: A lesson row: the place value does not fit into what is left, so its digit is 0
        //: and the row goes on to the next place value: "42 < 128  →  skip".
        return wording::isolated(left + QStringLiteral(" < ") + value + QStringLiteral("  →  ") +
                                 LessonMath::tr("skip"));
    return wording::isolated(left + QStringLiteral(" ≥ ") + value + QStringLiteral(" ✓  →  ") +
                             left + QStringLiteral(" - ") + value + QStringLiteral(" = ") +
                             QString::number(remainder - placeValue));
}

QString superscript(int n)
{
    static constexpr std::array<char16_t, 10> kSuperscripts{
        u'\u2070', u'\u00B9', u'\u00B2', u'\u00B3', u'\u2074',
        u'\u2075', u'\u2076', u'\u2077', u'\u2078', u'\u2079'};
    QString text = QString::number(n);
    for (QChar &c : text) {
        if (c.isDigit())
            c = QChar(kSuperscripts[c.digitValue()]);
    }
    return text;
}

QString bitString(const QList<int> &digits)
{
    QString text;
    for (const int digit : digits)
        text += QString::number(digit);
    return text;
}

} // namespace lesson
