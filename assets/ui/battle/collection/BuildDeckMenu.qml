import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "BuildDeckMenu" }

    Page {
        id: cg
        look: "forest"

        TabBar {
            z: 2
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14; width: 700
            color: Theme.woodDark

            Tab {
                id: allCardsButton
                text: "All Cards"
                restColor: Theme.textLight
                Script { type: "RadioButton"; property string groupId: "deck-view"; property string buttonId: "all" }
            }
            Tab {
                id: deckCardsButton
                text: "In Deck"
                restColor: Theme.textLight
                Script { type: "RadioButton"; property string groupId: "deck-view"; property string buttonId: "deck" }
            }
        }
        QuickDrawContainer { id: quickDraw; anchors { top: cg.body.top; topMargin: 26; horizontalCenter: parent.horizontalCenter } visible: false }
        CardGrid {
            id: scrollRect
            anchors { top: quickDraw.visible ? quickDraw.bottom : cg.body.top; bottom: footer.top; margins: 20 }
            width: parent.width
            cardAspectRatio: Math.max(0.58, 370 / grid.cellHeight)
        }
        Item {
            id: footer
            anchors { left: cg.body.left; right: cg.body.right; bottom: parent.bottom; bottomMargin: 28 }
            height: saveButton.height

            Panel {
                id: cardsInDeckLabel
                width: 570; height: parent.height
                look: "dark"

                BodyText { x: 32; y: 20; text: "Cards in deck"; bold: true; color: Theme.textLight }
                CaptionText { x: 32; y: 72; text: "from 15 to 20"; color: Theme.parchmentEdge }
                OutlinedText { id: cardsInDeckText; anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter } size: 64 }
            }
            Button { id: saveButton; anchors.right: parent.right; width: 390; text: "Save"; icon: "ui/check" }
        }
    }
    Item { id: fullScreenParent; anchors.fill: parent }
}
