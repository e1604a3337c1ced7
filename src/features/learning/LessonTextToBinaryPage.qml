// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import QtQuick.Layouts
import Tavorin.Ui
import Tavorin.Learning

// The text-to-binary lesson: the 3 + 5 split run backwards. The case gives the prefix, the
// position in the alphabet becomes five binary digits by subtraction, and the two join into the
// letter's code.
LessonFrame {
    id: root

    objectName: "LessonTextToBinaryPage"
    lessonKey: "text_to_binary"
    screenTitle: "Text to Binary"
    drillRoute: "practicetexttobinary"
    pages: [page1, page2, page3, page4, page5]

    component AnswerLabel: ReadingText {
        color: Colors.grey700
        font.pixelSize: 16
    }

    component AnswerArrow: ReadingText {
        text: " → "
        color: Colors.grey700
        font.pixelSize: 16
    }

    component Accent: ReadingText {
        color: Colors.decimal
        font.pixelSize: 16
        font.weight: Font.DemiBold
    }

    component AlphabetEntry: ReadingText {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalAlignment: Text.AlignHCenter
        color: Colors.green800
        font.pixelSize: 16
        font.weight: Font.DemiBold
    }

    Component {
        id: page1

        LessonPage {
            PageTitle {
                text: "Going Backwards"
            }

            BodyText {
                text: "Before, we used the 3+5 shortcut to read binary as text:"
            }

            ResultBox {
                text: "01001010 → J"
                font.pixelSize: 22
            }

            BodyText {
                text: "Now we need to go the other way. Given a letter, how do we write it in "
                      + "binary?"
            }

            ResultBox {
                text: "J → ???"
                color: Colors.decimalTile
                border.color: Colors.orange300
                textColor: Colors.decimal
                font.pixelSize: 22
            }

            TipPanel {
                text: "The same 3+5 shortcut works in reverse! Just build the prefix and "
                      + "position instead of reading them."
            }
        }
    }

    Component {
        id: page2

        LessonPage {
            PageTitle {
                text: "The Method"
            }

            BodyText {
                text: "Given any letter, ask two questions:"
            }

            StepRow {
                number: "1"
                text: "Is it uppercase or lowercase?"
                wrapText: true
            }

            PrefixPanel {}

            StepRow {
                number: "2"
                text: "What position is it in the alphabet?"
                wrapText: true
            }

            LetterPanel {
                width: parent.width
                fill: Colors.grey50
                edge: Colors.grey200

                RowLayout {
                    width: parent.width

                    AlphabetEntry {
                        text: "A = 1"
                    }

                    AlphabetEntry {
                        text: "B = 2"
                    }

                    AlphabetEntry {
                        text: "C = 3"
                    }

                    AlphabetEntry {
                        text: "..."
                        color: Colors.grey700
                        font.weight: Font.Normal
                    }
                }
            }

            StepRow {
                number: "3"
                text: "Convert that position to 5-digit binary"
                wrapText: true
            }

            TipPanel {
                text: "Then just combine the 3-digit prefix with the 5-digit position. Done!"
            }
        }
    }

    Component {
        id: page3

        LessonPage {
            PageTitle {
                text: "Converting the Position"
            }

            BodyText {
                text: "The position number needs to become 5 binary digits. Use the same "
                      + "subtraction method from Decimal to Binary, but with only 5 place values:"
            }

            PlaceValueTiles {}

            ExampleHeading {
                before: "Example: convert position "
                emphasis: "10"
                after: " (letter J):"
            }

            SubtractionRows {
                placeValues: LetterLessonContent.positionPlaceValues
                flagsOn: LetterLessonContent.workedOnFlags
                remainders: LetterLessonContent.workedRemainders
                valueWidth: 30
            }

            ResultBox {
                text: "Position 10 = 01010"
                font.pixelSize: 20
            }
        }
    }

    Component {
        id: page4

        LessonPage {
            PageTitle {
                text: "Full Example"
            }

            BodyText {
                text: "Let's convert the letter M to binary:"
            }

            LetterBox {
                letter: "M"
            }

            ExampleStep {
                number: "1"
                title: "Uppercase or lowercase?"

                LetterPanel {
                    fill: Colors.blue50
                    edge: Colors.blue200

                    Row {
                        spacing: 8

                        ReadingText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "M is uppercase"
                            color: Colors.grey700
                            font.pixelSize: 16
                        }

                        LetterArrow {}

                        CodeText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "010"
                            color: Colors.purple800
                            font.pixelSize: 20
                        }
                    }
                }
            }

            ExampleStep {
                number: "2"
                title: "What position in the alphabet?"

                LetterPanel {
                    fill: Colors.decimalTile
                    edge: Colors.orange200

                    ReadingText {
                        text: "M is the 13th letter"
                        color: Colors.decimal
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                    }
                }
            }

            ExampleStep {
                number: "3"
                title: "Convert 13 to 5-digit binary"

                LetterPanel {
                    fill: Colors.green50
                    edge: Colors.green200

                    CodeText {
                        text: "13 → 01101"
                        color: Colors.green800
                        font.pixelSize: 20
                    }
                }
            }

            ExampleStep {
                number: "4"
                title: "Combine prefix + position"

                Column {
                    spacing: 12

                    CodeRow {
                        prefixDigits: "010"
                        positionDigits: "01101"
                    }

                    ResultBox {
                        text: "M = 01001101"
                    }
                }
            }
        }
    }

    Component {
        id: page5

        TryItPage {
            instruction: "Convert this letter to binary using the shortcut:"
            closingText: "You've learned text to binary! Head to Practice to test your skills."
            question: Column {
                width: parent.width
                spacing: 8

                LetterBox {
                    letter: "r"
                }

                ReadingText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: "Hint: Is it upper or lower? What position in the alphabet?"
                    color: Colors.grey700
                    font.pixelSize: 14
                    font.italic: true
                }
            }
            answer: Column {
                width: parent.width
                spacing: 16

                LetterPanel {
                    width: parent.width
                    fill: Colors.grey50
                    edge: Colors.grey200

                    Column {
                        spacing: 8

                        Row {
                            AnswerLabel {
                                id: caseLabel

                                text: "Case: "
                            }

                            Accent {
                                anchors.baseline: caseLabel.baseline
                                text: "lowercase"
                            }

                            AnswerArrow {
                                anchors.baseline: caseLabel.baseline
                            }

                            CodeText {
                                anchors.baseline: caseLabel.baseline
                                text: "011"
                                color: Colors.purple
                            }
                        }

                        Row {
                            AnswerLabel {
                                id: positionLabel

                                text: "Position: "
                            }

                            Accent {
                                anchors.baseline: positionLabel.baseline
                                text: "r is 18th"
                            }

                            AnswerArrow {
                                anchors.baseline: positionLabel.baseline
                            }

                            CodeText {
                                anchors.baseline: positionLabel.baseline
                                text: "10010"
                                color: Colors.green800
                            }
                        }
                    }
                }

                CodeRow {
                    prefixDigits: "011"
                    positionDigits: "10010"
                }

                ResultBox {
                    text: "r = 01110010"
                    font.pixelSize: 26
                }
            }
        }
    }
}
