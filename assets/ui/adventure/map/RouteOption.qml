import QtQuick
import Tessal

// One goal of a route: a picture of where it leads, what to do, and whether it is a quest.
Tile {
    id: button

    property bool quest
    property bool dimmed
    // The final node's type, as a number: 5 treasure, 11 a new route, 12 materials, 13 an animal.
    property int kind
    // A run that is one fight: 1 against a champion, 2 against a boss.
    property int foe

    // Three side by side fit a phone's dialog; more scroll.
    width: 260
    height: 440
    look: "parchment"
    lineColor: quest ? Theme.deep(Theme.gold) : selected ? Colors.CorrectDark : Theme.ink

    Script {
        type: "RouteOption"
        property var bgTreasure: ["places/woods/scene", "places/cave/scene", "places/undergrowth/scene", "places/dreamlight/scene"]
        property var bgMaterials: ["places/woods/scene", "places/cave/scene", "places/undergrowth/scene", "places/dreamlight/scene"]
        property var bgAnimal: ["places/woods/scene", "places/cave/scene", "places/undergrowth/scene", "places/dreamlight/scene"]
        property var bgRoute: ["places/woods/scene", "places/cave/scene", "places/undergrowth/scene", "places/dreamlight/scene"]
    }

    Picture {
        id: bgImage
        anchors { fill: parent; margins: 12; bottomMargin: 150 }
        mode: Picture.Cover
        radius: Theme.radius - 10
        color: button.dimmed ? Colors.disabledOpaque : Theme.white
    }
    IconPlate {
        anchors { horizontalCenter: bgImage.horizontalCenter; verticalCenter: bgImage.verticalCenter }
        width: 140
        round: true
        tone: button.quest ? "gold" : button.foe > 0 ? "red" : "teal"
        source: button.quest ? "icon:tied-scroll"
              : button.foe === 2 ? "icon:dragon-head"
              : button.foe === 1 ? "icon:crowned-skull"
              : button.kind === 5 ? "icon:open-treasure-chest"
              : button.kind === 11 ? "icon:direction-signs"
              : button.kind === 12 ? "icon:wood-pile"
              : button.kind === 13 ? "icon:paw-print" : "icon:crossed-swords"
    }
    Badge {
        anchors { right: parent.right; top: parent.top; margins: -10 }
        visible: button.selected
        icon: "ui/check"
        tone: "green"
        height: 80
    }
    Slab {
        id: plaqueImage
        anchors { horizontalCenter: parent.horizontalCenter; top: bgImage.bottom; topMargin: -30 }
        width: labelText.implicitWidth + Theme.gap
        height: 60
        radius: 30
        lip: 6
        color: button.quest ? Theme.gold : Theme.woodLight

        Label { id: labelText; anchors.centerIn: parent; size: Theme.captionSize; bold: true; color: Theme.white; outline: 4; outlineColor: Theme.ink; wrap: false }
    }
    Label {
        id: titleText
        anchors { left: parent.left; right: parent.right; top: plaqueImage.bottom; bottom: parent.bottom; margins: Theme.gapSmall; bottomMargin: 20 }
        size: Theme.bodySize
        bold: true
        fit: true
        minSize: Theme.captionSize
        color: button.quest ? Theme.deep(Theme.gold) : Theme.text
    }
}
