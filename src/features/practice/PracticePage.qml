import QtQuick
import Tavorin.Ui

// The practice menu: one entry per drill, in alphabetical order of their labels.
MenuPage {
    objectName: "PracticePage"
    title: "Practice"

    MenuEntry {
        objectName: "binaryToDecimal"
        text: "Binary to Decimal"
        route: "practicebinarytodecimal"
    }

    MenuEntry {
        objectName: "binaryToText"
        text: "Binary to Text"
        route: "practicebinarytotext"
    }

    MenuEntry {
        objectName: "decimalToBinary"
        text: "Decimal to Binary"
        route: "practicedecimaltobinary"
    }

    MenuEntry {
        objectName: "textToBinary"
        text: "Text to Binary"
        route: "practicetexttobinary"
    }
}
