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

    // The statuses lie on a tab of the plate, at its left for the hero and at its right for an enemy; the plate is drawn
    // over the join.
    Panel {
        id: effectsTab
        readonly property real pad: Theme.gapSmall
        visible: effectsTransform.childrenRect.width > 0
        x: hud.enemy ? effectsTransform.x + effectsTransform.width - width + pad : effectsTransform.x - pad
        y: hud.iconsAbove ? effectsTransform.y - pad : plate.y + plate.height - Theme.radius
        width: effectsTransform.childrenRect.width + 2 * pad
        height: effectsTransform.childrenRect.height + pad + Theme.radius
        look: "parchment"
    }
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
    // Code gives each icon a third of the width: a tap target each.
    Flow {
        id: effectsTransform
        anchors {
            left: hud.enemy ? undefined : parent.left
            right: hud.enemy ? parent.right : undefined
            leftMargin: Theme.gap
            rightMargin: Theme.gap
            top: hud.iconsAbove ? undefined : plate.bottom
            bottom: hud.iconsAbove ? plate.top : undefined
        }
        width: 3 * Theme.tapSize
        spacing: 0
        transform: Scale { origin.x: effectsTransform.width / 2; xScale: hud.enemy ? -1 : 1 }
    }
}
