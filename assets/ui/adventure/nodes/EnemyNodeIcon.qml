import QtQuick
import Tessal

// One enemy of a battle node: a card back until it turns over.
Item {
    id: icon

    property bool boss

    width: 112
    height: 112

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
        IconPlate {
            id: frontIcon
            anchors.fill: parent
            round: true
            color: icon.boss ? Theme.purple : Theme.red
            visible: false
        }
    }
}
