import QtQuick
import Tessal

// Shown instead of the hand after a card that makes the player discard.
Item {
    id: cg

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 980
    opacity: 0

    Script { type: "DiscardCardsView"; property real moveMagnitude: 50; property Item title: ribbon.label }

    Blocker { anchors.fill: parent }
    Panel {
        anchors.fill: parent
        look: "wood"
        radius: Theme.radiusLarge

        Ribbon {
            id: ribbon
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
            tone: "red"
        }
        CaptionText {
            id: hint
            anchors { horizontalCenter: parent.horizontalCenter; top: ribbon.bottom; topMargin: Theme.gapSmall }
            text: "Tap the cards to let go of, then continue."
            color: Theme.textLight
        }
        ScrollView {
            id: scroll
            anchors { left: parent.left; right: parent.right; top: hint.bottom; bottom: continueButton.top; margins: Theme.gap }
            horizontal: true

            Row {
                id: cardParent
                height: scroll.height
                spacing: Theme.gap
                leftPadding: Math.max(0, (scroll.width - implicitWidth) / 2)
            }
        }
        Button {
            id: continueButton
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
            text: "Continue"
        }
    }
}
