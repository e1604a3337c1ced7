import QtQuick
import Tavorin.Practice

// See a letter, key its 8-digit code in binary.
KeypadDrill {
    objectName: "PracticeTextToBinaryPage"
    groupsOfFour: true
    drill: PracticeTextToBinaryPageState {}
}
