// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "drill.h"

#include "binaryformat.h"
#include "explanations.h"

#include <QRandomGenerator>

namespace drill {

const QString alphabet = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz");

int randomNumber()
{
    return int(QRandomGenerator::securelySeeded().bounded(256));
}

QString randomLetter()
{
    const auto index = QRandomGenerator::securelySeeded().bounded(int(alphabet.size()));
    return alphabet.mid(index, 1);
}

namespace {

bool asksNumber(Drill drill)
{
    return drill == Drill::BinaryToDecimal || drill == Drill::DecimalToBinary;
}

} // namespace

QVariant draw(Drill drill)
{
    return asksNumber(drill) ? QVariant(randomNumber()) : QVariant(randomLetter());
}

QVariant draw(Drill drill, const std::function<int(int bound)> &random)
{
    return asksNumber(drill) ? QVariant(random(256))
                             : QVariant(alphabet.mid(random(int(alphabet.size())), 1));
}

QString question(Drill drill, const QVariant &question)
{
    switch (drill) {
    case Drill::BinaryToDecimal:
        return binary::plain(question.toInt());
    case Drill::DecimalToBinary:
        return QString::number(question.toInt());
    case Drill::TextToBinary:
        return question.toString();
    case Drill::BinaryToText:
        return binary::letterCode(question.toString()).bits;
    }
    return {};
}

QString correctAnswer(Drill drill, const QVariant &question)
{
    switch (drill) {
    case Drill::BinaryToDecimal:
        return QString::number(question.toInt());
    case Drill::DecimalToBinary:
        return binary::plain(question.toInt());
    case Drill::TextToBinary:
        return binary::letterCode(question.toString()).bits;
    case Drill::BinaryToText:
        return quotedLetter(question.toString());
    }
    return {};
}

QString explanation(Drill drill, const QVariant &question)
{
    switch (drill) {
    case Drill::BinaryToDecimal:
        return binaryToDecimalExplanation(question.toInt());
    case Drill::DecimalToBinary:
        return decimalToBinaryExplanation(question.toInt());
    case Drill::TextToBinary:
        return textToBinaryExplanation(question.toString());
    case Drill::BinaryToText:
        return binaryToTextExplanation(question.toString());
    }
    return {};
}

bool isRight(Drill drill, const QString &answer, const QVariant &question)
{
    switch (drill) {
    case Drill::BinaryToDecimal:
        return answer.toInt() == question.toInt();
    case Drill::DecimalToBinary:
        return answer.toInt() == binary::plain(question.toInt()).toInt();
    case Drill::TextToBinary:
        return answer == binary::letterCode(question.toString()).bits;
    case Drill::BinaryToText:
        return answer == question.toString();
    }
    return false;
}

} // namespace drill
