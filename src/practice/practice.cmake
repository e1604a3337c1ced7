# The practice menu, the four drills with their shared frame, question cycle and answer entry,
# and the feedback panel with its explanations.
target_sources(tavorin_lib PRIVATE
    practice/answerfilter.h practice/answerfilter.cpp
    practice/answerreview.h practice/answerreview.cpp
    practice/drillstates.h practice/drillstates.cpp
    practice/exercisestate.h practice/exercisestate.cpp
    practice/explanations.h practice/explanations.cpp
)
qt_target_qml_sources(tavorin_lib QML_FILES
    practice/BinaryButton.qml
    practice/DigitBoxes.qml
    practice/ExerciseFrame.qml
    practice/KeypadExercise.qml
    practice/PracticeBinaryToDecimalPage.qml
    practice/PracticeBinaryToTextPage.qml
    practice/PracticeDecimalToBinaryPage.qml
    practice/PracticeFeedbackPanel.qml
    practice/PracticePage.qml
    practice/PracticeTextToBinaryPage.qml
    practice/QuestionCard.qml
    practice/TypedExercise.qml
)
