import QtQuick
import Tavorin

// See a letter, key its 8-digit code in binary.
KeypadExercise {
    objectName: "PracticeTextToBinaryPage"
    exercise: PracticeTextToBinaryPageState {}
}
