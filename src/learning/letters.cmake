# The two letter lessons (binary to text, text to binary).
target_sources(tavorin_lib PRIVATE
    learning/lettercontent.h learning/lettercontent.cpp
)
qt_target_qml_sources(tavorin_lib QML_FILES
    learning/CharMapRow.qml
    learning/CodeRow.qml
    learning/CodeText.qml
    learning/DigitGroup.qml
    learning/ExampleStep.qml
    learning/LessonBinaryToTextPage.qml
    learning/LessonTextToBinaryPage.qml
    learning/LetterArrow.qml
    learning/LetterBox.qml
    learning/LetterPanel.qml
    learning/LetterTile.qml
    learning/PlaceValueTiles.qml
    learning/PositionExampleRow.qml
    learning/PrefixBadge.qml
    learning/PrefixPanel.qml
    learning/SmallBitBox.qml
    learning/SplitDiagram.qml
    learning/SplitDigit.qml
)
