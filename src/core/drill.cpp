// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "drill.h"

#include "binaryformat.h"
#include "explanations.h"
#include "spokenform.h"

#include <QCoreApplication>
#include <algorithm>

namespace drill {

// Serves both as the letters questionFrom() accepts and as the pool draw() picks from, so a drawn
// letter can be named again as text.
const QString alphabet = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz");

bool asksNumber(Drill drill)
{
    return drill == Drill::BinaryToDecimal || drill == Drill::DecimalToBinary;
}

std::optional<QVariant> questionFrom(Drill drill, QStringView text)
{
    if (!asksNumber(drill)) {
        // contains() is case-sensitive by default and the set is plain ASCII, so an accented
        // letter, like two letters together, names no question.
        if (text.size() == 1 && alphabet.contains(text.front()))
            return QVariant(text.toString());
        return std::nullopt;
    }
    // isDigit() turns down signs and spaces, and three characters are enough for 255; "007" still
    // passes, as 7.
    const bool digits = !text.isEmpty() && text.size() <= 3 &&
                        std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    // -1 stands for text that is not a number, so the one range check below refuses it along with
    // 256.
    const int number = digits ? text.toInt() : -1;
    if (number < 0 || number > 255)
        return std::nullopt;
    return QVariant(number);
}

QVariant draw(Drill drill, const std::function<int(int bound)> &random)
{
    // Index 0 gives "A", 1 gives "a" and 51 gives "z"; mid() keeps the letter a QString, which the
    // letter drills read back with toString().
    return asksNumber(drill) ? QVariant(random(256))
                             : QVariant(alphabet.mid(random(int(alphabet.size())), 1));
}

QString question(Drill drill, const QVariant &question, Form form)
{
    switch (drill) {
    case Drill::BinaryToDecimal:
        return bitsIn(form, binary::plain(question.toInt()));
    case Drill::DecimalToBinary:
        return QString::number(question.toInt());
    case Drill::TextToBinary:
        return form == Form::Spoken ? spoken::letter(question.toString()) : question.toString();
    case Drill::BinaryToText:
        return bitsIn(form, binary::letterCode(question.toString()).bits);
    }
    return {};
}

namespace {

// The context the drills' questions are translated in.
struct Question
{
    // Supplies tr() without a QObject. Translations are looked up under the context name Question,
    // so renaming it here alone would lose them.
    Q_DECLARE_TR_FUNCTIONS(Question)
};

} // namespace

QString spokenQuestion(Drill drill, const QVariant &question)
{
    // The parameter hides the function of the same name, hence the qualified call.
    const QString asked = drill::question(drill, question, Form::Spoken);
    switch (drill) {
    case Drill::BinaryToDecimal:
        return Question::tr("What is %1 in decimal?").arg(asked);
    case Drill::DecimalToBinary:
    case Drill::TextToBinary:
        return Question::tr("What is %1 in binary?").arg(asked);
    case Drill::BinaryToText:
        return Question::tr("Which letter is %1?").arg(asked);
    }
    return {};
}

QString correctAnswer(Drill drill, const QVariant &question, Form form)
{
    switch (drill) {
    case Drill::BinaryToDecimal:
        return QString::number(question.toInt());
    case Drill::DecimalToBinary:
        // Gives no leading zeros, though isRight() accepts them: 5 is answered as 101.
        return bitsIn(form, binary::plain(question.toInt()));
    case Drill::TextToBinary:
        return bitsIn(form, binary::letterCode(question.toString()).bits);
    case Drill::BinaryToText:
        return quotedLetterIn(form, question.toString());
    }
    return {};
}

QString explanation(Drill drill, const QVariant &question, Form form)
{
    switch (drill) {
    case Drill::BinaryToDecimal:
        return binaryToDecimalExplanation(question.toInt(), form);
    case Drill::DecimalToBinary:
        return decimalToBinaryExplanation(question.toInt(), form);
    case Drill::TextToBinary:
        return textToBinaryExplanation(question.toString(), form);
    case Drill::BinaryToText:
        return binaryToTextExplanation(question.toString(), form);
    }
    return {};
}

QString spokenAnswer(Drill drill, const QString &answer)
{
    switch (drill) {
    case Drill::BinaryToDecimal:
        return answer;
    case Drill::DecimalToBinary:
    case Drill::TextToBinary:
        return spoken::binary(answer);
    case Drill::BinaryToText:
        return spoken::letter(answer);
    }
    return {};
}

bool isRight(Drill drill, const QString &answer, const QVariant &question)
{
    switch (drill) {
    case Drill::BinaryToDecimal:
        return answer.toInt() == question.toInt();
    case Drill::DecimalToBinary:
        // Both sides are binary digits read as decimal: for 5, "00000101" and "101" both become
        // 101. The largest right answer, 11111111 for 255, fits an int.
        return answer.toInt() == binary::plain(question.toInt()).toInt();
    case Drill::TextToBinary:
        // Compared as text, so "1000001" is wrong for A although its value is the same.
        return answer == binary::letterCode(question.toString()).bits;
    case Drill::BinaryToText:
        return answer == question.toString();
    }
    return false;
}

} // namespace drill
