import QtQuick

// Binary digits written as running text: bold, in the monospace family.
Text {
    font.family: "monospace"
    font.pixelSize: 18
    font.bold: true
}
