import QtQuick
import Tessal

// What the enemy will do next. It turns over to show each new move, and ends each turn mirrored, so its face is drawn
// mirrored too.
TapArea {
    id: intentButton
    Scene.tag: "EnemyIntent"

    width: 190; height: 150
    opacity: 0

    Script {
        type: "EnemyIntent"
        property Item cg: intentButton
        property string damageIntentIcon: "icon:crossed-swords"
        property string defenseIntentIcon: "icon:checked-shield"
        property string chargingIntentIcon: "icon:hourglass"
        property string unknownIntentIcon: "icon:uncertainty"
        property string debuffIntentIcon: "icon:broken-heart"
        property string buffIntentIcon: "icon:muscle-up"
        property string attackDebuffIntentIcon: "icon:sword-wound"
        property string attackBuffIntentIcon: "icon:spinning-sword"
        property string defaultIntentIcon: "ui/help"
        property Item intentIcon: plate.picture
        property Item intentValueText: intentValueContainer.label
    }

    Item {
        anchors.fill: parent
        transform: Scale { origin.x: intentButton.width / 2; xScale: -1 }

        IconPlate {
            id: plate
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 130
            tone: "parchment"
            round: true
            iconColor: Theme.text
        }
        Badge {
            id: intentValueContainer
            anchors { left: plate.right; leftMargin: -34; bottom: plate.bottom; bottomMargin: -6 }
            height: 72
            tone: "red"
            label.size: 44
        }
    }
}
