import QtQuick
import Tessal

Page {
    id: page
    look: "wood"

    Script { type: "CampMenuBase"; property string sfxCloseMenu: "sfx/close" }
    Script { type: "CraftingMenu"; property Item craftView: scrollRect; property Item cardPreviewParent: popups }

    ScrollView {
        id: scrollRect
        anchors { left: parent.left; right: parent.right; verticalCenter: page.body.verticalCenter }
        height: 1300
        horizontal: true
        snap: 660 + Theme.gapLarge

        Script { type: "CraftView"; property Item bannerMenuParent: popups }

        Row { id: recipeListParent; y: 40; spacing: Theme.gapLarge; leftPadding: (page.width - 660) / 2; rightPadding: leftPadding }
    }
    OutlinedText { id: allCraftedText; anchors.centerIn: page.body; width: page.body.width; visible: false; size: Theme.headingSize; text: "You have crafted everything there is!" }
    Item { id: popups; anchors.fill: parent; z: 3 }
}
