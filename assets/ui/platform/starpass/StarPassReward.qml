import QtQuick
import Tessal

Item {
    id: reward

    property int rarity: 0
    property bool premium: false
    property alias shine: itemImage.shine
    readonly property color color: Theme.itemRarities[rarity]

    width: 270; height: 270

    Script {
        type: "StarPassReward"
        property var mysteryColors: Theme.itemRarities.map(color => Theme.deep(color))
        property var silhouettes: ["ui/help", "ui/help", "icon:visored-helm", "icon:breastplate", "icon:broadsword", "icon:round-shield"]
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border { width: Theme.line; color: Theme.deep(reward.color) }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.pale(reward.color) }
            GradientStop { position: 1; color: reward.color }
        }
    }
    Picture { id: itemImage; anchors.fill: parent; anchors.margins: parent.width * 0.12 }
    Badge { id: quantityContainer; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -Theme.gapSmall } tone: reward.premium ? "purple" : "blue" }
    IconPlate { id: receivedBadge; anchors { right: parent.right; top: parent.top; margins: -18 } width: 88; height: 88; round: true; source: "ui/check"; tone: "green" }
    IconPlate { id: lockedBadge; anchors.fill: receivedBadge; round: true; source: "ui/lock"; tone: "grey" }
}
