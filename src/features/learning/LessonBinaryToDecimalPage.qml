// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// Binary to decimal: two digits instead of ten, place values as powers of 2, reading which
// positions are ON, and adding up their values; worked on 00010101 and tried on 00101010.
LessonFrame {
    id: root

    objectName: "LessonBinaryToDecimalPage"
    lessonKey: "binary_to_decimal"
    screenTitle: qsTr("Binary to Decimal")
    pages: [page1, page2, page3, page4, page5]

    component Caption: ReadingText {
        width: parent ? parent.width : implicitWidth
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Colors.textMuted
        font.pixelSize: Type.body
        font.italic: !Language.rightToLeft // Arabic has no italic face
    }

    Component {
        id: page1

        LessonPage {
            PageTitle {
                text: qsTr("What is Binary?")
            }

            BodyText {
                text: qsTr("You count with 10 digits every day:")
            }

            DigitRow {
                objectName: "decimalDigits"
                digits: ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"]
                fill: Colors.decimalTile
                borderColor: Colors.decimalEdge
            }

            Caption {
                text: qsTr("This is called Decimal (base 10)")
            }

            BodyText {
                text: qsTr("Computers only use 2 digits:")
            }

            DigitRow {
                digits: ["0", "1"]
                fill: Colors.binaryTile
                borderColor: Colors.binaryEdge
            }

            Caption {
                text: qsTr("This is called Binary (base 2)")
            }

            TipPanel {
                text: qsTr("Every number you know (like 42 or 255) can be written using just 0s "
                         + "and 1s.")
            }
        }
    }

    Component {
        id: page2

        LessonPage {
            PageTitle {
                text: qsTr("Place Values")
            }

            BodyText {
                text: qsTr("In decimal, each position is worth 10× more than the one to its right:")
            }

            ValueRow {
                labels: ["1000", "100", "10", "1"]
                fill: Colors.decimalTile
                borderColor: Colors.decimalEdge
            }

            BodyText {
                text: qsTr("In binary, each position is worth 2× more:")
            }

            ValueRow {
                labels: ["128", "64", "32", "16", "8", "4", "2", "1"]
                fill: Colors.binaryTile
                borderColor: Colors.binaryEdge
            }

            Caption {
                text: qsTr("Each position doubles from right to left")
            }

            BodyText {
                text: qsTr("These values come from powers of 2:")
            }

            PowersRow {
                objectName: "powersRow"
            }

            TipPanel {
                text: qsTr("An 8-digit binary number can represent any value from 0 to 255. Need "
                         + "bigger numbers? Just add more digits! For example, 16 digits gets you "
                         + "up to 65,535.")
            }
        }
    }

    Component {
        id: page3

        LessonPage {
            PageTitle {
                text: qsTr("Reading Binary")
            }

            BodyText {
                text: qsTr("Each digit in binary is either ON (1) or OFF (0).")
            }

            BodyText {
                text: qsTr("Let's read the number:")
            }

            QuestionBox {
                text: LessonMath.bitString(LessonContent.readingExample)
            }

            BitRow {
                objectName: "readingColumns"
                digits: LessonContent.readingExample
                form: BitColumn.LabelAbove
            }

            TipPanel {
                text: qsTr("Only the ON bits matter! Ignore anything that is OFF. Here the 16, 4, "
                         + "and 1 positions are ON.")
            }
        }
    }

    Component {
        id: page4

        LessonPage {
            PageTitle {
                text: qsTr("Adding It Up")
            }

            BodyText {
                text: qsTr("From the last page, we found the ON positions. Now just add them "
                         + "together:")
            }

            BitRow {
                digits: LessonContent.readingExample
                form: BitColumn.ValueBelow
            }

            ResultBox {
                objectName: "exampleSum"
                text: LessonMath.sumLine(LessonContent.readingExample)
            }

            BodyText {
                text: qsTr("That's it! Three steps to convert any binary number:")
            }

            StepRow {
                number: "1"
                text: qsTr("Write out the place values")
            }

            StepRow {
                number: "2"
                text: qsTr("Find which positions are ON")
            }

            StepRow {
                number: "3"
                text: qsTr("Add the ON values together")
            }

            TipPanel {
                text: qsTr("%1 in binary = %2 in decimal!").arg(SpokenForm.markedBinary("00010101"))
                                                           .arg(21)
                fontSize: Type.reading
                bold: true
            }
        }
    }

    Component {
        id: page5

        TryItPage {
            instruction: qsTr("Use the three steps to convert this binary number. Take your time, "
                            + "then tap below to check!")
            closingText: qsTr("You've learned how to read binary! Head to Practice to test your "
                            + "skills.")
            question: QuestionBox {
                text: LessonMath.bitString(LessonContent.readingQuestion)
            }
            answer: Column {
                width: parent ? parent.width : implicitWidth
                spacing: 20

                BitRow {
                    objectName: "answerColumns"
                    digits: LessonContent.readingQuestion
                    form: BitColumn.ValueBelow
                }

                ResultBox {
                    objectName: "answerSum"
                    text: LessonMath.sumLine(LessonContent.readingQuestion)
                }
            }
        }
    }
}
