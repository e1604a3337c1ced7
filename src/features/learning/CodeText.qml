import QtQuick
import Tavorin.Ui

// Binary digits written as running text: bold, in the monospace family.
ReadingText {
    font.family: "monospace"
    font.pixelSize: 18
    font.bold: true
}
