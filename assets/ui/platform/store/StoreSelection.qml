import QtQuick
import Tessal

// One offer: the gear on a card, its name, and its price or that it is owned.
Tile {
    id: tile
    look: "platform"
    width: parent ? parent.cellWidth : 300
    height: parent ? parent.cellHeight : 435

    Script { type: "StoreSelection" }

    Rectangle {
        id: well
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        height: width * 0.85
        radius: Theme.radius
        color: Theme.pale(Theme.gold)
        Picture { id: itemImage; anchors.fill: parent; anchors.margins: Theme.gapSmall }
    }
    BodyText { id: titleText; anchors { top: well.bottom; topMargin: Theme.gapSmall; left: parent.left; right: parent.right; margins: Theme.gapSmall } bold: true; wrap: false; fit: true; minSize: 34 }
    Chip { id: costContainer; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap } icon: "loot/ludo"; iconColor: Theme.white; color: Theme.gold }
    Badge { id: ownedContainer; anchors.centerIn: costContainer; height: 72; text: "Owned"; tone: "green" }
}
