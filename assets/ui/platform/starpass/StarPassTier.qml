import QtQuick
import Tessal

Item {
    id: tier

    property bool locked: false

    width: parent.width; height: 340

    Script { type: "StarPassTier" }

    Rectangle { anchors.centerIn: parent; width: 28; height: parent.height; color: tier.locked ? Theme.platformEdge : Theme.gold }
    Rectangle { anchors.centerIn: parent; width: 420; height: 14; color: tier.locked ? Theme.platformEdge : Theme.gold }
    StarPassReward { id: freeReward; anchors { right: parent.horizontalCenter; rightMargin: 170; verticalCenter: parent.verticalCenter } }
    StarPassReward { id: premiumReward; anchors { left: parent.horizontalCenter; leftMargin: 170; verticalCenter: parent.verticalCenter } }
    IconPlate {
        anchors.centerIn: parent
        width: 150; height: 150
        round: true; tone: tier.locked ? "grey" : "gold"

        OutlinedText { id: numStars; anchors.centerIn: parent; size: Theme.headingSize }
        Picture { visible: tier.locked; anchors { right: parent.right; bottom: parent.bottom; margins: -Theme.gapSmall } width: 60; height: 60; source: "ui/lock"; outline: Theme.line; outlineColor: Theme.ink }
    }
}
