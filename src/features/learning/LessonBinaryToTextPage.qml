// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Core
import Tavorin.Ui
import Tavorin.Learning

// The binary-to-text lesson: a letter's 8-digit code read by the 3 + 5 split, the case prefix
// first and then the position in the alphabet.
LessonFrame {
    id: root

    objectName: "LessonBinaryToTextPage"
    lessonKey: "binary_to_text"
    screenTitle: "Binary to Text"
    drillRoute: "practicebinarytotext"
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

    Component {
        id: page1

        LessonPage {
            PageTitle {
                text: "What is ASCII?"
            }

            BodyText {
                text: "Computers only understand numbers. So every letter is assigned a number "
                      + "using a system called ASCII."
            }

            CharMapRow {
                letter: "A"
                code: 65
            }

            CharMapRow {
                letter: "B"
                code: 66
            }

            CharMapRow {
                letter: "C"
                code: 67
            }

            ReadingText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "..."
                color: Colors.grey700
                font.pixelSize: 20
            }

            CharMapRow {
                letter: "Z"
                code: 90
            }

            TipPanel {
                text: "You could convert binary to decimal, then look up the character. But "
                      + "there's a much faster shortcut!"
            }
        }
    }

    Component {
        id: page2

        LessonPage {
            PageTitle {
                text: "The 3 + 5 Split"
            }

            BodyText {
                text: "Every letter in binary is 8 digits. The shortcut is to split it into two "
                      + "parts:"
            }

            SplitDiagram {
                prefixDigits: "010"
                prefixHint: "Upper or lowercase?"
                prefixLabel: "First 3 digits"
                positionDigits: "00111"
                positionHint: "Position in alphabet"
                positionLabel: "Last 5 digits"
            }

            PrefixPanel {}

            TipPanel {
                text: "Just two prefixes to remember: 010 for UPPER, 011 for lower."
            }
        }
    }

    Component {
        id: page3

        LessonPage {
            PageTitle {
                text: "The Last 5 Digits"
            }

            BodyText {
                text: "The last 5 digits tell you the position in the alphabet. Convert them to "
                      + "decimal using the place values:"
            }

            PlaceValueTiles {}

            Repeater {
                model: LetterLessonContent.examples

                PositionExampleRow {
                    required property letterExample modelData

                    example: modelData
                }
            }

            TipPanel {
                text: "The last 5 digits give you a number from 1–26, which matches A–Z perfectly!"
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
                text: "Let's convert this binary to a letter:"
            }

            SplitDiagram {
                prefixDigits: "010"
                prefixHint: ""
                prefixLabel: "Prefix"
                positionDigits: "01010"
                positionHint: ""
                positionLabel: "Position"
            }

            ExampleStep {
                number: "1"
                title: "Check the prefix"

                LetterPanel {
                    fill: Colors.blue50
                    edge: Colors.blue200

                    Row {
                        spacing: 8

                        CodeText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "010"
                            color: Colors.purple800
                            font.pixelSize: 20
                        }

                        LetterArrow {}

                        ReadingText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Uppercase"
                            color: Colors.blue800
                            font.pixelSize: 18
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            ExampleStep {
                number: "2"
                title: "Convert last 5 digits"

                Column {
                    id: positionSum

                    readonly property list<int> bits: [0, 1, 0, 1, 0]

                    spacing: 10

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter

                        Repeater {
                            model: positionSum.bits

                            SmallBitBox {
                                required property int modelData

                                value: modelData
                                on: modelData === 1
                            }
                        }
                    }

                    LetterPanel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        fill: Colors.decimalTile
                        edge: Colors.orange200

                        ReadingText {
                            text: LessonMath.sumLine(positionSum.bits)
                            color: Colors.decimal
                            font.pixelSize: 18
                            font.bold: true
                        }
                    }
                }
            }

            ExampleStep {
                number: "3"
                title: "Find the 10th letter"

                ResultBox {
                    text: "10th letter → J"
                }
            }

            ResultBox {
                text: "01001010 = J"
                font.pixelSize: 26
            }
        }
    }

    Component {
        id: page5

        TryItPage {
            instruction: "Use the shortcut to figure out what letter this is:"
            closingText: "You've learned the shortcut! Head to Practice to test your skills."
            question: SplitDiagram {
                prefixDigits: "011"
                prefixHint: "Upper or lower?"
                prefixLabel: "Prefix"
                positionDigits: "01000"
                positionHint: "Which letter?"
                positionLabel: "Position"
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
                                id: prefixLabel

                                text: "Prefix: "
                            }

                            CodeText {
                                anchors.baseline: prefixLabel.baseline
                                text: "011"
                                color: Colors.purple
                            }

                            AnswerArrow {
                                anchors.baseline: prefixLabel.baseline
                            }

                            ReadingText {
                                anchors.baseline: prefixLabel.baseline
                                text: "Lowercase"
                                color: Colors.decimal
                                font.pixelSize: 16
                                font.weight: Font.DemiBold
                            }
                        }

                        Row {
                            AnswerLabel {
                                id: positionLabel

                                text: "Position: "
                            }

                            CodeText {
                                anchors.baseline: positionLabel.baseline
                                text: "01000"
                                color: Colors.green800
                            }

                            AnswerArrow {
                                anchors.baseline: positionLabel.baseline
                            }

                            ReadingText {
                                anchors.baseline: positionLabel.baseline
                                text: "8"
                                color: Colors.decimal
                                font.pixelSize: 18
                                font.bold: true
                            }

                            AnswerLabel {
                                anchors.baseline: positionLabel.baseline
                                text: "th letter"
                            }
                        }
                    }
                }

                ResultBox {
                    text: "01101000 = h"
                    font.pixelSize: 26
                }
            }
        }
    }
}
