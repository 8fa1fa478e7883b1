import QtQuick
import Tessal

// The hand of one turn: a row of overlapping cards that scrolls sideways when it is wider than the screen.
ScrollView {
    anchors.fill: parent
    horizontal: true
    // A chosen card rises out of the row to the middle of the screen.
    clip: false
    Scene.tag: "CardHand"

    Script { type: "CardHandView" }

    // A short hand sits in the middle; a long one starts at the left edge and scrolls.
    Item {
        width: parent ? Math.max(parent.width, cardList.width) : 0
        height: parent ? parent.height : 0

        // A card is at most 0.8 of the hand's height: the rest is shared above and below it.
        Item {
            id: cardList
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0.1 * parent.height
            width: 0
            height: 0.8 * parent.height
        }
    }
}
