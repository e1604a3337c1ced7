// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// Decimal to binary by subtraction: walk the place values from 128 down to 1, write 1 and
// subtract where the value fits into what is left, 0 where it does not. Worked on 42 and 13,
// tried on 77.
LessonFrame {
    objectName: "LessonDecimalToBinaryPage"
    lessonKey: "decimal_to_binary"
    screenTitle: qsTr("Decimal to Binary")
    pages: [page1, page2, page3, page4, page5]

    Component {
        id: page1

        LessonPage {
            PageTitle {
                text: qsTr("Going Backwards")
            }

            BodyText {
                text: qsTr("Before, we converted binary to decimal by adding up place values.")
            }

            ResultBox {
                text: SpokenForm.markedBinary("00010101") + " → 21"
                font.pixelSize: Type.subtitle
            }

            BodyText {
                text: qsTr("Now we need to go the other way. Given a decimal number, how do we "
                         + "write it in binary?")
            }

            ResultBox {
                text: "21 → ???"
                color: Colors.sunken
                border.color: Colors.sunkenEdge
                textColor: Colors.ink
                font.pixelSize: Type.subtitle
            }

            TipPanel {
                text: qsTr("The trick is to use the same place values, but this time we subtract "
                         + "instead of add.")
            }
        }
    }

    Component {
        id: page2

        LessonPage {
            PageTitle {
                text: qsTr("The Method")
            }

            BodyText {
                text: qsTr("Start with your place values:")
            }

            ValueRow {
                labels: ["128", "64", "32", "16", "8", "4", "2", "1"]
                fill: Colors.binaryTile
                borderColor: Colors.binaryEdge
            }

            BodyText {
                text: qsTr("Then go left to right and ask one question for each position:")
            }

            Rectangle {
                width: parent.width
                height: question.implicitHeight + 32
                radius: Sizes.cornerLarge
                color: Colors.hintTint
                border.width: 1
                border.color: Colors.hintEdge

                ReadingText {
                    id: question

                    objectName: "methodQuestion"
                    x: 16
                    y: 16
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("\"Does this value fit into what I have left?\"")
                    color: Colors.hint
                    font.pixelSize: Type.reading
                    font.italic: !Language.rightToLeft // Arabic has no italic face
                    font.weight: Font.DemiBold
                }
            }

            StepRow {
                number: "1"
                text: qsTr("YES → write 1, subtract the value")
            }

            StepRow {
                number: "2"
                text: qsTr("NO → write 0, move on")
            }

            StepRow {
                number: "3"
                text: qsTr("Repeat for every position")
            }

            TipPanel {
                text: qsTr("That's the whole method! Let's walk through an example.")
            }
        }
    }

    Component {
        id: page3

        LessonPage {
            PageTitle {
                text: qsTr("Step by Step")
            }

            ExampleHeading {
                emphasis: "42"
            }

            SubtractionRows {
                objectName: "example42"
                placeValues: LessonContent.placeValues
                flagsOn: LessonContent.example42OnFlags
                remainders: LessonContent.example42Remainders
            }

            ResultBox {
                text: "42 = " + SpokenForm.markedBinary("00101010")
            }
        }
    }

    Component {
        id: page4

        LessonPage {
            PageTitle {
                text: qsTr("Another Example")
            }

            ExampleHeading {
                emphasis: "13"
            }

            SubtractionRows {
                objectName: "example13"
                placeValues: LessonContent.placeValues
                flagsOn: LessonContent.example13OnFlags
                remainders: LessonContent.example13Remainders
            }

            ResultBox {
                text: "13 = " + SpokenForm.markedBinary("00001101")
            }

            TipPanel {
                text: qsTr("The same method works for any number 0–255. Just work through each "
                         + "place value left to right!")
            }
        }
    }

    Component {
        id: page5

        TryItPage {
            instruction: qsTr("Convert this decimal number to binary. Work through each place "
                            + "value, then tap to check!")
            closingText: qsTr("You've learned decimal to binary! Head to Practice to test your "
                            + "skills.")
            question: QuestionBox {
                text: "77"
                decimal: true
                horizontalPadding: 24
                verticalPadding: 12
                font.pixelSize: Type.display
                font.letterSpacing: 0
            }
            answer: Column {
                width: parent ? parent.width : implicitWidth
                spacing: 20

                BitRow {
                    objectName: "answerColumns"
                    digits: LessonContent.subtractionQuestion
                    form: BitColumn.ValueAbove
                }

                ResultBox {
                    text: "77 = " + SpokenForm.markedBinary("01001101")
                }
            }
        }
    }
}
