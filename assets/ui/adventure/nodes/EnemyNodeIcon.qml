import QtQuick
import Tessal

// One enemy of a battle node: a card back until it turns over and shows the enemy.
Item {
    id: icon

    property bool boss

    width: 132
    height: 132

    Script { type: "EnemyNodeIcon" }

    Item {
        id: iconTransform
        anchors.fill: parent

        IconPlate {
            id: backIcon
            anchors.fill: parent
            round: true
            tone: "wood"
            source: "ui/help"
        }
        Slab {
            id: frontIcon
            anchors.fill: parent
            visible: false
            radius: width / 2
            lip: 8
            color: icon.boss ? Theme.purple : Theme.parchmentLight
            lineColor: icon.boss ? Theme.gold : Theme.ink
            line: icon.boss ? 8 : 6

            Skeleton { id: figure; x: parent.width / 2; y: parent.height * 0.9 }
        }
    }
}
