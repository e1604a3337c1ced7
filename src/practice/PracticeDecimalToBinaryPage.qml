import QtQuick
import Tavorin

// Read a decimal number, key it in binary.
KeypadExercise {
    objectName: "PracticeDecimalToBinaryPage"
    exercise: PracticeDecimalToBinaryPageState {}
}
