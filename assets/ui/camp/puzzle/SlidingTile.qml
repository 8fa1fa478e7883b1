import QtQuick
import Tessal

// One square of the puzzle's picture. Its pivot is its lower left corner, where the board starts.
TapArea {
    id: button

    property int columns: 2
    property int column
    property int row

    x: 0
    y: parent ? parent.height - height : 0
    width: 100; height: 100
    transformOrigin: Item.BottomLeft
    clip: true

    Script { type: "SlidingTile" }

    Picture {
        id: image
        width: button.width * button.columns
        height: width
        x: -button.column * button.width
        y: -(button.columns - 1 - button.row) * button.height
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.clear
        radius: 8
        border { width: 5; color: button.interactable ? Theme.gold : Theme.ink }
    }
}
