import QtQuick
import Tavorin

// Read a letter's 8-digit code, type the letter.
TypedExercise {
    objectName: "PracticeBinaryToTextPage"
    exercise: PracticeBinaryToTextPageState {}
    answerHint: "Answer with a letter"
    fieldWidth: 210
    accepts: AnswerFilter.Letters
    inputMethodHints: Qt.ImhNone
    animateLineHeight: true
}
