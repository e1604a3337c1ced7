import QtQuick
import Tavorin.Practice

// Read a decimal number, key it in binary.
KeypadDrill {
    objectName: "PracticeDecimalToBinaryPage"
    drill: PracticeDecimalToBinaryPageState {}
}
