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

    Item {
        id: cardList
        width: 0
        height: parent ? parent.height : 0
    }
}
