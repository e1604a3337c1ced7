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
    screenTitle: qsTr("Text to Binary")
    pages: [page1, page2, page3, page4, page5]

    // The pieces of a line that says them as one sentence.
    component AnswerLabel: QuietText {
        color: Colors.textMuted
        font.pixelSize: Type.reading
    }

    component AnswerArrow: QuietText {
        color: Colors.textMuted
        font.pixelSize: Type.reading
    }

    component Accent: QuietText {
        color: Colors.decimal
        font.pixelSize: Type.reading
        font.weight: Font.DemiBold
    }

    component AlphabetEntry: QuietText {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalAlignment: Text.AlignHCenter
        color: Colors.ink
        font.pixelSize: Type.reading
        font.weight: Font.DemiBold
    }

    Component {
        id: page1

        LessonPage {
            PageTitle {
                text: qsTr("Going Backwards")
            }

            BodyText {
                text: qsTr("Before, we used the 3+5 shortcut to read binary as text:")
            }

            ResultBox {
                text: SpokenForm.markedBinary("01001010") + " → J"
                font.pixelSize: Type.subtitle
            }

            BodyText {
                text: qsTr("Now we need to go the other way. Given a letter, how do we write it in "
                         + "binary?")
            }

            ResultBox {
                text: "J → ???"
                color: Colors.sunken
                border.color: Colors.sunkenEdge
                textColor: Colors.ink
                font.pixelSize: Type.subtitle
            }

            TipPanel {
                text: qsTr("The same 3+5 shortcut works in reverse! Just build the prefix and "
                         + "position instead of reading them.")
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
                text: qsTr("Given any letter, ask two questions:")
            }

            StepRow {
                number: "1"
                text: qsTr("Is it uppercase or lowercase?")
                wrapText: true
            }

            PrefixPanel {}

            StepRow {
                number: "2"
                text: qsTr("What position is it in the alphabet?")
                wrapText: true
            }

            LetterPanel {
                width: parent.width
                fill: Colors.panel
                edge: Colors.panelEdge

                RowLayout {
                    width: parent.width
                    Accessible.role: Accessible.StaticText
                    Accessible.name: LessonSpeech.sentence([first.text, second.text, third.text,
                                                            rest.text])

                    AlphabetEntry {
                        id: first

                        text: "A = 1"
                    }

                    AlphabetEntry {
                        id: second

                        text: "B = 2"
                    }

                    AlphabetEntry {
                        id: third

                        text: "C = 3"
                    }

                    AlphabetEntry {
                        id: rest

                        text: "..."
                        color: Colors.textMuted
                        font.weight: Font.Normal
                    }
                }
            }

            StepRow {
                number: "3"
                text: qsTr("Convert that position to 5-digit binary")
                wrapText: true
            }

            TipPanel {
                text: qsTr("Then just combine the 3-digit prefix with the 5-digit position. Done!")
            }
        }
    }

    Component {
        id: page3

        LessonPage {
            PageTitle {
                text: qsTr("Converting the Position")
            }

            BodyText {
                text: qsTr("The position number needs to become 5 binary digits. Use the same "
                         + "subtraction method from Decimal to Binary, but with only 5 place "
                         + "values:")
            }

            PlaceValueTiles {}

            ExampleHeading {
                //: %1 is a position in the alphabet, 10, which is that of the letter J.
                sentence: qsTr("Example: convert position %1 (letter J):")
                emphasis: "10"
            }

            SubtractionRows {
                placeValues: LetterLessonContent.positionPlaceValues
                flagsOn: LetterLessonContent.workedOnFlags
                remainders: LetterLessonContent.workedRemainders
                valueWidth: 30
            }

            ResultBox {
                //: %1 is a position in the alphabet, %2 the same in binary.
                text: qsTr("Position %1 = %2").arg(10).arg(SpokenForm.markedBinary("01010"))
                font.pixelSize: Type.subtitle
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
                text: qsTr("Let's convert the letter %1 to binary:").arg("M")
            }

            LetterBox {
                letter: "M"
            }

            ExampleStep {
                number: "1"
                title: qsTr("Uppercase or lowercase?")

                LetterPanel {
                    fill: Colors.panel
                    edge: Colors.panelEdge

                    Row {
                        spacing: 8
                        Accessible.role: Accessible.StaticText
                        Accessible.name: LessonSpeech.sentence([LessonSpeech.becomes(
                                             letterCase.text, SpokenForm.binary(casePrefix.text))])

                        QuietText {
                            id: letterCase

                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("%1 is uppercase").arg("M")
                            color: Colors.textMuted
                            font.pixelSize: Type.reading
                        }

                        LetterArrow {}

                        CodeText {
                            id: casePrefix

                            anchors.verticalCenter: parent.verticalCenter
                            text: "010"
                            color: Colors.prefix
                            font.pixelSize: Type.subtitle
                            Accessible.ignored: true
                        }
                    }
                }
            }

            ExampleStep {
                number: "2"
                title: qsTr("What position in the alphabet?")

                LetterPanel {
                    fill: Colors.decimalTile
                    edge: Colors.decimalEdge

                    ReadingText {
                        //: %1 is a letter, %2 an ordinal number, as "13th": its position in
                        //: the alphabet.
                        text: qsTr("%1 is the %2 letter").arg("M").arg(Wording.ordinal(13))
                        color: Colors.decimal
                        font.pixelSize: Type.reading
                        font.weight: Font.DemiBold
                    }
                }
            }

            ExampleStep {
                number: "3"
                title: qsTr("Convert %1 to 5-digit binary").arg(13)

                LetterPanel {
                    fill: Colors.binaryTint
                    edge: Colors.binaryTintEdge

                    CodeText {
                        text: "13 → " + SpokenForm.markedBinary("01101")
                        color: Colors.binary
                        font.pixelSize: Type.subtitle
                    }
                }
            }

            ExampleStep {
                number: "4"
                title: qsTr("Combine prefix + position")

                Column {
                    spacing: 12

                    CodeRow {
                        prefixDigits: "010"
                        positionDigits: "01101"
                    }

                    ResultBox {
                        text: "M = " + SpokenForm.markedBinary("01001101")
                    }
                }
            }
        }
    }

    Component {
        id: page5

        TryItPage {
            instruction: qsTr("Convert this letter to binary using the shortcut:")
            closingText: qsTr("You've learned text to binary! Head to Practice to test your "
                            + "skills.")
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
                    text: qsTr("Hint: Is it upper or lower? What position in the alphabet?")
                    color: Colors.textMuted
                    font.pixelSize: Type.body
                    font.italic: !Language.rightToLeft // Arabic has no italic face
                }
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
                            id: caseLine

                            //: %1 is the letter's case, %2 the binary prefix for it. Keep %1
                            //: before %2.
                            readonly property string sentence: qsTr("Case: %1 → %2")
                            // The sentence's texts before, between and after its coloured parts.
                            readonly property list<string> pieces: sentence.split(/%\d/)

                            Accessible.role: Accessible.StaticText
                            Accessible.name: LessonSpeech.sentence([caseLine.sentence
                                .arg(caseName.text).arg(SpokenForm.binary(caseBits.text))])

                            AnswerLabel {
                                id: caseLabel

                                text: caseLine.pieces[0]
                            }

                            Accent {
                                id: caseName

                                anchors.baseline: caseLabel.baseline
                                //: The case of the letter r, in the middle of a sentence.
                                text: qsTr("lowercase")
                            }

                            AnswerArrow {
                                anchors.baseline: caseLabel.baseline
                                text: caseLine.pieces[1]
                            }

                            CodeText {
                                id: caseBits

                                anchors.baseline: caseLabel.baseline
                                text: "011"
                                color: Colors.prefixSoft
                                Accessible.ignored: true
                            }

                            // What a translation may say after the prefix.
                            AnswerLabel {
                                anchors.baseline: caseLabel.baseline
                                visible: text !== ""
                                text: caseLine.pieces[2] ?? ""
                            }
                        }

                        Row {
                            id: positionLine

                            //: %1 is the letter's place in the alphabet, %2 its 5 binary
                            //: digits. Keep %1 before %2.
                            readonly property string sentence: qsTr("Position: %1 → %2")
                            readonly property list<string> pieces: sentence.split(/%\d/)

                            Accessible.role: Accessible.StaticText
                            Accessible.name: LessonSpeech.sentence([positionLine.sentence
                                .arg(positionName.text).arg(SpokenForm.binary(positionBits.text))])

                            AnswerLabel {
                                id: positionLabel

                                text: positionLine.pieces[0]
                            }

                            Accent {
                                id: positionName

                                anchors.baseline: positionLabel.baseline
                                //: %1 is a letter, %2 an ordinal number, as "18th": the letter's
                                //: position in the alphabet.
                                text: qsTr("%1 is %2").arg("r").arg(Wording.ordinal(18))
                            }

                            AnswerArrow {
                                anchors.baseline: positionLabel.baseline
                                text: positionLine.pieces[1]
                            }

                            CodeText {
                                id: positionBits

                                anchors.baseline: positionLabel.baseline
                                text: "10010"
                                color: Colors.binary
                                Accessible.ignored: true
                            }

                            // What a translation may say after the binary digits.
                            AnswerLabel {
                                anchors.baseline: positionLabel.baseline
                                visible: text !== ""
                                text: positionLine.pieces[2] ?? ""
                            }
                        }
                    }
                }

                CodeRow {
                    prefixDigits: "011"
                    positionDigits: "10010"
                }

                ResultBox {
                    text: "r = " + SpokenForm.markedBinary("01110010")
                    font.pixelSize: Type.title
                }
            }
        }
    }
}
