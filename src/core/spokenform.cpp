// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "spokenform.h"

#include <QRegularExpression>
#include <QStringList>

namespace spoken {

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
        return QStringLiteral("space");
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return QStringLiteral("capital %1").arg(c);
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return QStringLiteral("lowercase %1").arg(c);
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

QString sentence(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"(\b(?:0[01]+|[01]{5,})\b)"));
    return replaced(quotedLetters(text), number,
                    [](const auto &match) { return binary(match.captured()); });
}

QString differingDigits(const QList<int> &positions)
{
    if (positions.isEmpty())
        return {};
    if (positions.size() == 1)
        return QStringLiteral("digit %1 differs").arg(positions.front());
    QStringList first;
    for (qsizetype i = 0; i + 1 < positions.size(); ++i)
        first << QString::number(positions.at(i));
    return QStringLiteral("digits %1 and %2 differ")
        .arg(first.join(QStringLiteral(", ")))
        .arg(positions.back());
}

} // namespace spoken
