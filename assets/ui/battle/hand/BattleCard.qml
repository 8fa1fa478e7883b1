import QtQuick
import Tessal

// A card of the hand. Code gives it its size, moves it, and turns it over to ask its question. The buttons under a
// lifted card and the question are templates of their own, made when they are first needed.
Item {
    id: cardCg

    // The share of the card's width that the next card leaves open: code sets it as the hand changes.
    property real openShare: 1

    width: 300; height: 417

    Script {
        type: "BattleCardController"
        property string sfxSelect: "sfx/hand-select"
        property string sfxPlace: "sfx/hand-place"
        property string sfxFlip: "sfx/hand-flip"
    }

    Item { id: cardFrontImage; anchors.fill: parent }

    TapArea {
        id: cardButton
        anchors.fill: parent

        BaseCardView {
            id: baseCardView
            anchors.centerIn: parent
            scale: Math.min(cardCg.width / width, cardCg.height / height)
            shownScale: scale
            minTextSize: Theme.captionSize
            // The next card is placed as this one is, a slot further on.
            openWidth: Math.min(width, cardCg.width * cardCg.openShare / scale)
        }
    }
}
