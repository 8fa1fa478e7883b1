import QtQuick
import Tessal

Page {
    id: page
    title: "Cards"
    look: "forest"

    Script { type: "CardMenu" }
    Script { type: "CampMenuBase"; property string sfxCloseMenu: "sfx/close" }
    // The cards of the packs and of the deck explain their bolded words when tapped, over whatever the menu shows.
    Script { type: "CardTooltipManager"; property Item menuParent: overlayParent }

    Chip { id: goldChip; z: 2; anchors { right: parent.right; rightMargin: 32 } y: 40; icon: "loot/gold"; iconColor: Theme.white }
    Item {
        id: contentViewParent
        anchors { left: parent.left; right: parent.right; top: page.bar.bottom; bottom: deckButton.top; bottomMargin: Theme.gap }
    }
    Button {
        id: deckButton
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 72 }
        width: 640; height: 160
        text: "Edit Deck"
        icon: "icon:poker-hand"
        iconSize: 96
        tone: "blue"
    }
    Item { id: overlayParent; anchors.fill: parent; z: 3 }
}
