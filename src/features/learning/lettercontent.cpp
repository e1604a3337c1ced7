// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "lettercontent.h"

#include "binaryformat.h"
#include "lessoncontent.h"
#include "wording.h"

#include <QCoreApplication>

namespace {

// The letter J, worked from its position in the alphabet on the text-to-binary lesson.
constexpr int kWorkedPosition = 10;

} // namespace

namespace letters {

QString positionNote(int position)
{
    //: After a letter on the lesson's list: its place in the alphabet, "13th".
    return QCoreApplication::translate("LetterLesson", "  (%1 letter)")
        .arg(wording::ordinal(position));
}

} // namespace letters

QList<int> LetterLessonContent::positionPlaceValues()
{
    return binary::placeValues(5);
}

QList<LetterExample> LetterLessonContent::examples()
{
    QList<LetterExample> examples;
    for (const QString &letter : {QStringLiteral("A"), QStringLiteral("F"), QStringLiteral("Z")}) {
        const binary::LetterCode code = binary::letterCode(letter);
        examples.append({binary::digits(code.position, 5), code.position, letter});
    }
    return examples;
}

QList<bool> LetterLessonContent::workedOnFlags()
{
    return subtractionOnFlags(kWorkedPosition, positionPlaceValues());
}

QList<int> LetterLessonContent::workedRemainders()
{
    return subtractionRemainders(kWorkedPosition, positionPlaceValues());
}
