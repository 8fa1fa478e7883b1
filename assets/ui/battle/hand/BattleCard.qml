import QtQuick
import Tessal

// A card of the hand. Code gives it its size, moves it, and turns it over to ask its question.
Item {
    id: cardCg

    // The share of the card's width that the next card leaves open: code sets it as the hand changes.
    property real openShare: 1

    width: 300; height: 417

    Script {
        type: "BattleCardController"
        property var selectionButtons: [confirmCg, cancelCg]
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

            // The question lies across the turned card.
            Item {
                id: questionFace
                anchors.centerIn: parent
                width: parent.height; height: parent.width
                rotation: 90
                visible: false

                Panel { anchors.fill: parent; look: "parchment"; radius: Theme.radiusLarge }
                QuestionCard { id: questionCard; anchors { fill: parent; margins: Theme.gap } }
            }
        }
    }

    // Over the lifted card: play it, or put it back.
    Item {
        id: confirmCg
        anchors { top: parent.bottom; topMargin: Theme.gap; left: parent.horizontalCenter; leftMargin: Theme.gapSmall / 2 }
        width: 150; height: 96
        opacity: 0

        Button { id: confirmButton; anchors.fill: parent; icon: "ui/check"; tone: "green"; iconSize: 56 }
    }
    Item {
        id: cancelCg
        anchors { top: parent.bottom; topMargin: Theme.gap; right: parent.horizontalCenter; rightMargin: Theme.gapSmall / 2 }
        width: 150; height: 96
        opacity: 0

        Button { id: cancelButton; anchors.fill: parent; icon: "ui/close"; tone: "red"; iconSize: 52 }
    }
}
