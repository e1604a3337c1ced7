// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "spokenform.h"

#include "wording.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace spoken {

namespace {

// The context the spoken forms are translated in.
struct Spoken
{
    Q_DECLARE_TR_FUNCTIONS(Spoken)
};

} // namespace

QString binary(const QString &bits)
{
    static const QRegularExpression binaryNumber(QStringLiteral("^[01]+$"));
    if (!binaryNumber.match(bits).hasMatch())
        return bits;
    QStringList digits;
    for (const QChar digit : bits)
        digits << QString(digit);
    return digits.join(QLatin1Char(' '));
}

QString letter(const QString &letter)
{
    if (letter.size() != 1)
        return letter;
    const QChar c = letter.front();
    if (c == QLatin1Char(' '))
        //: The space character, as a screen reader says it.
        return Spoken::tr("space");
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        //: An uppercase letter as a screen reader says it: "capital B".
        return Spoken::tr("capital %1").arg(c);
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        //: A lowercase letter as a screen reader says it: "lowercase b".
        return Spoken::tr("lowercase %1").arg(c);
    return letter;
}

namespace {

// The text with each match of the pattern replaced by what the function makes of it.
template<typename Replace>
QString replaced(const QString &text, const QRegularExpression &pattern, Replace replace)
{
    QString result;
    qsizetype from = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(from, match.capturedStart() - from);
        result += replace(match);
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

} // namespace

QString quotedLetters(const QString &text)
{
    static const QRegularExpression quoted(QStringLiteral("\"([A-Za-z])\""));
    return replaced(text, quoted, [](const auto &match) { return letter(match.captured(1)); });
}

QString markedBinary(const QString &bits)
{
    return QChar(0x2066) + bits + QChar(0x2069);
}

QString sentence(const QString &text)
{
    static const QRegularExpression marked(QStringLiteral("\\x{2066}([01]+)\\x{2069}"));
    static const QRegularExpression isolates(QStringLiteral("[\\x{2066}-\\x{2069}]"));
    return replaced(quotedLetters(text), marked,
                    [](const auto &match) { return binary(match.captured(1)); })
        .remove(isolates);
}

QString placeValues(const QStringList &values)
{
    //: What a screen reader says of a row of place values: %1 the values, as "16, 8, 4, 2, 1".
    return Spoken::tr("Place values: %1.").arg(wording::list(values));
}

QString differingDigits(const QList<int> &positions)
{
    if (positions.isEmpty())
        return {};
    if (positions.size() == 1)
        //: Which digit of an answer differs from the right one, counted from 1 at the left.
        return Spoken::tr("digit %1 differs").arg(positions.front());
    QStringList first;
    for (qsizetype i = 0; i + 1 < positions.size(); ++i)
        first << QString::number(positions.at(i));
    //: %1 the differing digits but the last, "1, 4"; %2 the last, "8". Counted from 1 at the
    //: left. A plural message, for the languages with a form for two: n is how many differ.
    return Spoken::tr("digits %1 and %2 differ", nullptr, int(positions.size()))
        .arg(wording::list(first))
        .arg(positions.back());
}

} // namespace spoken
