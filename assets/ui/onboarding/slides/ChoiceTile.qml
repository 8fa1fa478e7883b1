import QtQuick
import Tessal

// A row of a ChoiceSlide, ticked while it is chosen.
Tile {
    id: tile

    width: parent ? parent.width : Theme.contentWidth
    height: 220
    look: "parchment"

    Rectangle {
        anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 }
        width: 76; height: 76
        radius: 38
        color: tile.selected ? Theme.green : Theme.white
        border { width: 5; color: tile.selected ? Theme.ink : Theme.parchmentEdge }

        Picture { visible: tile.selected; anchors { fill: parent; margins: 15 } source: "ui/check" }
    }
}
