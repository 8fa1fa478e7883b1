import QtQuick
import Tessal

// A combatant's name, health, defense and statuses. An enemy's statuses run in from the right. Over a figure's head
// the statuses sit above the plate.
Item {
    id: hud

    property bool enemy: false
    property bool iconsAbove: false

    width: 460; height: 300
    opacity: 0

    Script { type: "RunnerHud" }

    Panel {
        id: plate
        y: hud.iconsAbove ? hud.height - height : 0
        width: parent.width; height: 150
        look: "parchment"

        Label {
            id: nameText
            anchors { left: parent.left; right: defenseBadge.visible ? defenseBadge.left : parent.right; top: parent.top; leftMargin: 28; rightMargin: 12; topMargin: 14 }
            height: 52
            size: Theme.bodySize
            bold: true
            fit: true
            minSize: 28
            wrap: false
            align: Text.AlignLeft
            color: Theme.text
        }
        HealthBar {
            id: healthBar
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 22 }
        }
        Item {
            id: defenseBadge
            anchors { right: parent.right; top: parent.top; rightMargin: 16; topMargin: 6 }
            width: 96; height: 64
            visible: false

            Picture { id: shield; anchors { left: parent.left; verticalCenter: parent.verticalCenter } width: 60; height: 60; source: "icon:shield"; color: Theme.blue; outline: 4; outlineColor: Theme.ink }
            Label { id: defenseText; anchors { left: shield.right; leftMargin: 4; verticalCenter: parent.verticalCenter } size: Theme.bodySize; bold: true; color: Theme.white; outline: 5; outlineColor: Theme.ink }
        }
    }
    Flow {
        id: effectsTransform
        anchors {
            left: parent.left
            top: hud.iconsAbove ? undefined : plate.bottom
            bottom: hud.iconsAbove ? plate.top : undefined
            topMargin: Theme.gapSmall
            bottomMargin: Theme.gapSmall
        }
        width: 300
        spacing: 0
        transform: Scale { origin.x: effectsTransform.width / 2; xScale: hud.enemy ? -1 : 1 }
    }
}
