import QtQuick
import Tessal

Panel {
    id: card

    property bool locked: false

    width: 660; height: craftButton.visible ? 1220 : 1040
    look: "framed"

    Script { type: "RecipeCard"; property string unknownWeaponSprite: "ui/help"; property string sfxCraft: "sfx/craft" }

    HeadingText { id: titleText; anchors { left: parent.left; right: parent.right; margins: Theme.gapLarge } y: 52; height: 110; fit: true }
    Panel {
        id: stand
        anchors { left: parent.left; right: parent.right; margins: 64 }
        y: 176; height: 440
        look: "well"

        Picture { anchors.fill: parent; source: "ui/glow"; visible: !card.locked }
        Picture { id: previewImage; anchors.fill: parent; anchors.margins: card.locked ? 90 : Theme.gap }
        IconButton {
            id: abilityContainer
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
            tone: "purple"; round: true

            Script { type: "QuickDrawIcon" }
        }
    }
    Column { id: materialsParent; anchors { left: stand.left; right: stand.right; top: stand.bottom; topMargin: Theme.gap } spacing: Theme.gapSmall }
    BodyText {
        anchors { left: stand.left; right: stand.right; top: stand.bottom; topMargin: 110 }
        visible: card.locked
        text: "Recipes turn up in chests, after battles and as thanks for quests."
        color: Theme.textSoft
    }
    Button { id: craftButton; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 } text: "Craft"; icon: "icon:anvil" }
}
