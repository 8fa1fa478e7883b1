import QtQuick
import Tessal

CardCell {
    id: cg

    property bool inDeck: true

    card.tint: inDeck ? Theme.white : Theme.grey

    Script { type: "DeckCardView"; property Item card: cg.card; property Item cardButton: cg.cardButton }

    Panel {
        anchors { fill: cg.strip; margins: 16; leftMargin: 60; rightMargin: 60 }
        look: "dark"
        radius: Theme.radiusSmall

        OutlinedText { id: quantityText; anchors { fill: parent; leftMargin: 48; rightMargin: 48 } size: 44; fit: true; wrap: false }
    }
    Item {
        id: buildControls
        anchors.fill: cg.strip
        visible: false

        IconButton { id: removeButton; icon: "ui/minus"; tone: "red"; round: true }
        IconButton { id: addButton; anchors.right: parent.right; icon: "ui/plus"; tone: "green"; round: true }
    }
}
