import QtQuick
import Tessal

// Dims the fight while a card is lifted or a question is asked.
Rectangle {
    id: image

    anchors.fill: parent
    color: Theme.black
    opacity: 0

    Script { type: "Overlay" }
}
