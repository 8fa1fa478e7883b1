import QtQuick
import Tessal

// A card of the hand, to be picked for discarding. A picked one stands on a green plate with a tick.
TapArea {
    id: button

    property bool selected: false

    // As tall as the row that holds it, in the proportions of a card.
    height: parent ? parent.height : 440
    width: height * 300 / 440

    Script { type: "CardSelectView" }

    Slab {
        id: background
        anchors.fill: parent
        radius: Theme.radius
        lipColor: button.selected ? Theme.shade(Theme.green) : Theme.parchmentEdge
        glossy: false
    }
    BaseCardView {
        id: baseCardView
        anchors.centerIn: parent
        scale: Math.min((button.width - 36) / width, (button.height - 36) / height)
        shownScale: scale
        minTextSize: Theme.captionSize
        maxTextSize: Theme.bodySize
    }
    Badge {
        anchors { right: parent.right; top: parent.top; margins: -12 }
        height: 72
        icon: "ui/check"
        tone: "green"
        visible: button.selected
    }
}
