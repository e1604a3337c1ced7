import QtQuick
import Tavorin.Ui
import Tavorin.Practice

// The drill's current and best run of right answers, above the question card: "Streak: 4 ·
// Best: 12". Read when the learner reaches it, never announced as it changes.
ReadingText {
    id: root

    required property DrillState drill

    objectName: "streakLine"
    text: root.drill.recordLine
    color: Qt.rgba(1, 1, 1, 0.9)
    font.pixelSize: 16
    font.weight: Font.Medium

    BackdropPlate {
        target: root
    }
}
