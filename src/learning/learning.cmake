# The learning menu, the lesson frame and the two number lessons. The two letter lessons list
# their files in letters.cmake.
target_sources(tavorin_lib PRIVATE
    learning/lessoncontent.h
    learning/lessonmath.h learning/lessonmath.cpp
    learning/lessonstate.h learning/lessonstate.cpp
)
qt_target_qml_sources(tavorin_lib QML_FILES
    learning/BitColumn.qml
    learning/BitRow.qml
    learning/BodyText.qml
    learning/ClosingPanel.qml
    learning/DigitRow.qml
    learning/DigitTile.qml
    learning/DotIndicator.qml
    learning/ExampleHeading.qml
    learning/LabelBox.qml
    learning/LearningPage.qml
    learning/LessonBinaryToDecimalPage.qml
    learning/LessonDecimalToBinaryPage.qml
    learning/LessonFrame.qml
    learning/LessonPage.qml
    learning/PageTitle.qml
    learning/PowersRow.qml
    learning/QuestionBox.qml
    learning/ResultBox.qml
    learning/RevealArea.qml
    learning/StepRow.qml
    learning/SubtractionRow.qml
    learning/SubtractionRows.qml
    learning/TipPanel.qml
    learning/TryItPage.qml
    learning/ValueRow.qml
)
include(learning/letters.cmake)
