import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "BuildDeckMenu" }

    Page {
        id: cg
        title: "Deck"
        look: "forest"

        Column {
            id: header
            anchors { top: cg.body.top; topMargin: 30; horizontalCenter: parent.horizontalCenter }
            spacing: 16

            QuickDrawContainer { id: quickDraw; visible: false }
            TabBar {
                color: Theme.alpha(Theme.black, 0.3)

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
        }
        CardGrid {
            id: scrollRect
            anchors { top: header.bottom; topMargin: Theme.gapSmall; bottom: footer.top; bottomMargin: Theme.gapSmall }
            width: parent.width
            cardAspectRatio: Math.max(0.58, 350 / grid.cellHeight)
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
