// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

import QtQuick
import Tavorin.Ui
import Tavorin.Learning

// The binary-to-text lesson: a letter's 8-digit code read by the 3 + 5 split, the case prefix
// first and then the position in the alphabet.
LessonFrame {
    id: root

    objectName: "LessonBinaryToTextPage"
    lessonKey: "binary_to_text"
    screenTitle: qsTr("Binary to Text")
    pages: [page1, page2, page3, page4, page5]

    // The pieces of an answer line, which the line says as one sentence.
    component AnswerLabel: QuietText {
        color: Colors.textMuted
        font.pixelSize: Type.reading
    }

    component AnswerArrow: QuietText {
        color: Colors.textMuted
        font.pixelSize: Type.reading
    }

    Component {
        id: page1

        LessonPage {
            PageTitle {
                text: qsTr("What is ASCII?")
            }

            BodyText {
                text: qsTr("Computers only understand numbers. So every letter is assigned a "
                         + "number using a system called ASCII.")
            }

            CharMapTable {
                first: ["A", "B", "C"]
                last: ["Z"]
            }

            TipPanel {
                text: qsTr("You could convert binary to decimal, then look up the character. But "
                         + "there's a much faster shortcut!")
            }
        }
    }

    Component {
        id: page2

        LessonPage {
            PageTitle {
                text: qsTr("The 3 + 5 Split")
            }

            BodyText {
                text: qsTr("Every letter in binary is 8 digits. The shortcut is to split it into "
                         + "two parts:")
            }

            SplitDiagram {
                prefixDigits: "010"
                prefixHint: qsTr("Upper or lowercase?")
                prefixLabel: qsTr("First 3 digits")
                positionDigits: "00111"
                positionHint: qsTr("Position in alphabet")
                positionLabel: qsTr("Last 5 digits")
            }

            PrefixPanel {}

            TipPanel {
                //: %1 and %2 are the binary prefixes of upper- and lowercase letters.
                text: qsTr("Just two prefixes to remember: %1 for UPPER, %2 for lower.")
                          .arg(SpokenForm.markedBinary("010")).arg(SpokenForm.markedBinary("011"))
            }
        }
    }

    Component {
        id: page3

        LessonPage {
            PageTitle {
                text: qsTr("The Last 5 Digits")
            }

            BodyText {
                text: qsTr("The last 5 digits tell you the position in the alphabet. Convert them "
                         + "to decimal using the place values:")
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
                text: qsTr("The last 5 digits give you a number from 1–26, which matches A–Z "
                         + "perfectly!")
            }
        }
    }

    Component {
        id: page4

        LessonPage {
            PageTitle {
                text: qsTr("Full Example")
            }

            BodyText {
                text: qsTr("Let's convert this binary to a letter:")
            }

            SplitDiagram {
                prefixDigits: "010"
                prefixHint: ""
                //: The first 3 digits of a letter's code, which give its case.
                prefixLabel: qsTr("Prefix")
                positionDigits: "01010"
                positionHint: ""
                //: The last 5 digits of a letter's code, which give its position in the alphabet.
                positionLabel: qsTr("Position")
            }

            ExampleStep {
                number: "1"
                title: qsTr("Check the prefix")

                LetterPanel {
                    fill: Colors.panel
                    edge: Colors.panelEdge

                    Row {
                        spacing: 8
                        Accessible.role: Accessible.StaticText
                        Accessible.name: LessonSpeech.sentence([LessonSpeech.becomes(
                                             SpokenForm.binary(prefixCode.text), prefixCase.text)])

                        CodeText {
                            id: prefixCode

                            anchors.verticalCenter: parent.verticalCenter
                            text: "010"
                            color: Colors.prefix
                            font.pixelSize: Type.subtitle
                            Accessible.ignored: true
                        }

                        LetterArrow {}

                        QuietText {
                            id: prefixCase

                            anchors.verticalCenter: parent.verticalCenter
                            //: The case the prefix 010 stands for.
                            text: qsTr("Uppercase")
                            color: Colors.prefix
                            font.pixelSize: Type.reading
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            ExampleStep {
                number: "2"
                title: qsTr("Convert last 5 digits")

                Column {
                    id: positionSum

                    readonly property list<int> bits: [0, 1, 0, 1, 0]

                    spacing: 10

                    SmallBitRow {
                        anchors.horizontalCenter: parent.horizontalCenter
                        bits: positionSum.bits
                    }

                    LetterPanel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        fill: Colors.decimalTile
                        edge: Colors.decimalEdge

                        ReadingText {
                            text: LessonMath.sumLine(positionSum.bits)
                            color: Colors.decimal
                            font.pixelSize: Type.reading
                            font.bold: true
                        }
                    }
                }
            }

            ExampleStep {
                number: "3"
                //: %1 is an ordinal number, as "10th": the letter's position in the alphabet.
                title: qsTr("Find the %1 letter").arg(Wording.ordinal(10))

                ResultBox {
                    //: %1 is an ordinal number, as "10th"; %2 the letter in that position.
                    text: qsTr("%1 letter → %2").arg(Wording.ordinal(10)).arg("J")
                }
            }

            ResultBox {
                text: SpokenForm.markedBinary("01001010") + " = J"
                font.pixelSize: Type.title
            }
        }
    }

    Component {
        id: page5

        TryItPage {
            instruction: qsTr("Use the shortcut to figure out what letter this is:")
            closingText: qsTr("You've learned the shortcut! Head to Practice to test your skills.")
            question: SplitDiagram {
                prefixDigits: "011"
                prefixHint: qsTr("Upper or lower?")
                prefixLabel: qsTr("Prefix")
                positionDigits: "01000"
                positionHint: qsTr("Which letter?")
                positionLabel: qsTr("Position")
            }
            answer: Column {
                width: parent.width
                spacing: 16

                LetterPanel {
                    width: parent.width
                    fill: Colors.panel
                    edge: Colors.panelEdge

                    Column {
                        spacing: 8

                        Row {
                            id: prefixLine

                            //: %1 is the prefix's binary digits, %2 the case they stand for.
                            //: Keep %1 before %2.
                            readonly property string sentence: qsTr("Prefix: %1 → %2")
                            // The sentence's texts before, between and after its coloured parts.
                            readonly property list<string> pieces: sentence.split(/%\d/)

                            Accessible.role: Accessible.StaticText
                            Accessible.name: LessonSpeech.sentence([prefixLine.sentence
                                .arg(SpokenForm.binary(prefixBits.text)).arg(prefixCaseName.text)])

                            AnswerLabel {
                                id: prefixLabel

                                text: prefixLine.pieces[0]
                            }

                            CodeText {
                                id: prefixBits

                                anchors.baseline: prefixLabel.baseline
                                text: "011"
                                color: Colors.prefixSoft
                                Accessible.ignored: true
                            }

                            AnswerArrow {
                                anchors.baseline: prefixLabel.baseline
                                text: prefixLine.pieces[1]
                            }

                            QuietText {
                                id: prefixCaseName

                                anchors.baseline: prefixLabel.baseline
                                //: The case the prefix 011 stands for.
                                text: qsTr("Lowercase")
                                color: Colors.decimal
                                font.pixelSize: Type.reading
                                font.weight: Font.DemiBold
                            }

                            // What a translation may say after the case.
                            AnswerLabel {
                                anchors.baseline: prefixLabel.baseline
                                visible: text !== ""
                                text: prefixLine.pieces[2] ?? ""
                            }
                        }

                        Row {
                            id: positionLine

                            //: %1 is the position's binary digits, %2 an ordinal number, as
                            //: "8th": the letter's position in the alphabet. Keep %1 before %2.
                            readonly property string sentence: qsTr("Position: %1 → %2 letter")
                            readonly property list<string> pieces: sentence.split(/%\d/)

                            // The ordinal's words around its number, unemphasised: "th" of "8th".
                            readonly property var ordinalWords: Wording.ordinalAround(8)

                            Accessible.role: Accessible.StaticText
                            Accessible.name: LessonSpeech.sentence([positionLine.sentence
                                .arg(SpokenForm.binary(positionBits.text)).arg(Wording.ordinal(8))])

                            AnswerLabel {
                                id: positionLabel

                                text: positionLine.pieces[0]
                            }

                            CodeText {
                                id: positionBits

                                anchors.baseline: positionLabel.baseline
                                text: "01000"
                                color: Colors.binary
                                Accessible.ignored: true
                            }

                            AnswerArrow {
                                anchors.baseline: positionLabel.baseline
                                text: positionLine.pieces[1]
                            }

                            AnswerLabel {
                                anchors.baseline: positionLabel.baseline
                                visible: text !== ""
                                text: positionLine.ordinalWords[0]
                            }

                            QuietText {
                                anchors.baseline: positionLabel.baseline
                                text: "8"
                                color: Colors.decimal
                                font.pixelSize: Type.reading
                                font.bold: true
                            }

                            AnswerLabel {
                                anchors.baseline: positionLabel.baseline
                                text: positionLine.ordinalWords[1] + (positionLine.pieces[2] ?? "")
                            }
                        }
                    }
                }

                ResultBox {
                    text: SpokenForm.markedBinary("01101000") + " = h"
                    font.pixelSize: Type.title
                }
            }
        }
    }
}
