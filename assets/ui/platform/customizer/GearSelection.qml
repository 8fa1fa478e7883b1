import QtQuick
import Tessal

Tile {
    id: radioButton

    width: parent && parent.cellWidth || 300
    height: parent && parent.cellHeight || 375

    Script { type: "RadioButton" }
    Script {
        type: "GearSelection"
        property var rarityColors: Theme.itemRarities.map(color => ({colors: [Theme.pale(color), color]}))
    }

    Rectangle {
        id: rarityGradient

        property color colorOne
        property color colorTwo

        anchors { fill: parent; margins: 14; bottomMargin: titleContainer.visible ? titleContainer.height + 18 : 22 }
        radius: Theme.radiusSmall + 4
        gradient: Gradient {
            GradientStop { position: 0; color: rarityGradient.colorOne }
            GradientStop { position: 1; color: rarityGradient.colorTwo }
        }

        Picture { id: iconImage; anchors { fill: parent; margins: 20 } }
    }
    Item {
        id: titleContainer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
        height: 92

        Label { id: selectionName; anchors.fill: parent; size: Theme.captionSize; color: Theme.text; bold: true; wrap: true; fit: true }
    }
    Badge { visible: radioButton.selected; anchors { right: parent.right; margins: 8; top: parent.top } icon: "ui/check"; tone: "green" }
    Rectangle {
        id: lockedOverlay
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.scrim

        Picture { anchors.centerIn: parent; width: 100; height: 100; source: "ui/lock" }
    }
}
