#include "learning/lettercontent.h"

#include "shell/binaryformat.h"

namespace letters {

QString positionNote(int position)
{
    return QStringLiteral("  (%1%2 letter)").arg(position).arg(binary::ordinalSuffix(position));
}

} // namespace letters

QList<LetterExample> BinaryToTextContent::examples()
{
    return {
        {{0, 0, 0, 0, 1}, 1, QStringLiteral("A")},
        {{0, 0, 1, 1, 0}, 6, QStringLiteral("F")},
        {{1, 1, 0, 1, 0}, 26, QStringLiteral("Z")},
    };
}

QList<int> TextToBinaryContent::placeValues()
{
    return {16, 8, 4, 2, 1};
}

QList<bool> TextToBinaryContent::onFlags()
{
    return {false, true, false, true, false};
}

QList<int> TextToBinaryContent::remainders()
{
    return {10, 10, 2, 2, 0};
}
