import QtQuick

// The panel that ends the last page of every lesson.
TipPanel {
    icon: "emoji_events"
}
