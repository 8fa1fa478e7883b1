import QtQuick
import Tessal

// The card of a story event. Each event's template is one of these with the event's own Script in it.
Item {
    id: card
    anchors.fill: parent

    Script {
        type: "EventContentProperties"
        property string goldData: "gold"
        property string materialsData: "wood"
        property Item titleText: ribbon.label
        property string sfxGood: "sfx/good"
        property string sfxNeutral: "sfx/neutral"
        property string sfxBad: "sfx/bad"
        property string sfxBattle: "sfx/battle-start"
        property string sfxDamage: "sfx/damage"
        property string sfxHeal: "sfx/heal"
    }

    Panel {
        id: panel
        anchors.centerIn: parent
        anchors.verticalCenterOffset: ribbon.height / 4
        width: Theme.contentWidth
        height: column.height + panel.padding + Theme.gapLarge + ribbon.height / 2
        look: "framed"

        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: ribbon.height / 2 + Theme.gapLarge
            width: parent.width - 2 * panel.padding + 24
            spacing: Theme.gap

            Item {
                width: parent.width; height: 500

                Picture { id: illustration; anchors.fill: parent; mode: Picture.Cover; radius: Theme.radius }
                Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.clear; border.color: Theme.ink; border.width: Theme.line }
            }
            BodyText { id: descriptionText; width: parent.width; height: 300; fit: true; minSize: Theme.captionSize; verticalAlign: Text.AlignVCenter }
            Item {
                width: parent.width; height: optionsSection.height
                clip: true

                Item {
                    id: optionsSection
                    width: parent.width; height: 3 * 150 + 2 * Theme.gap

                    Column { id: optionsContainer; anchors.centerIn: parent; width: parent.width; spacing: Theme.gap }
                }
            }
        }
    }
    Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: panel.y - height / 2; width: 860; tone: "orange" }
}
