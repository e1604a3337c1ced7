/*
 * Supplies the letter lessons' fixed figures, with place values and ordinal endings taken from the
 * binary helpers.
 */
#include "learning/lettercontent.h"

#include "shell/binaryformat.h"

namespace letters {

QString positionNote(int position)
{
    return QStringLiteral("  (%1%2 letter)").arg(position).arg(binary::ordinalSuffix(position));
}

} // namespace letters

QList<int> LetterLessonContent::positionPlaceValues()
{
    return binary::placeValues(5);
}

QList<LetterExample> LetterLessonContent::examples()
{
    return {
        {{0, 0, 0, 0, 1}, 1, QStringLiteral("A")},
        {{0, 0, 1, 1, 0}, 6, QStringLiteral("F")},
        {{1, 1, 0, 1, 0}, 26, QStringLiteral("Z")},
    };
}

QList<bool> LetterLessonContent::workedOnFlags()
{
    // 16 does not go into 10, 8 does and leaves 2, 4 does not, 2 leaves 0: 01010.
    return {false, true, false, true, false};
}

QList<int> LetterLessonContent::workedRemainders()
{
    return {10, 10, 2, 2, 0};
}
