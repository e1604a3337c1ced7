import QtQuick
import Tavorin

// Read a binary number, type its decimal value.
TypedExercise {
    objectName: "PracticeBinaryToDecimalPage"
    exercise: PracticeBinaryToDecimalPageState {}
    answerHint: "Answer in Decimal"
    accepts: AnswerFilter.Digits
    inputMethodHints: Qt.ImhDigitsOnly
}
