import QtQuick
import Tessal

// Shown instead of the hand after a card that makes the player discard. It takes the place of the hand's panel and
// reaches no higher than the fighters' feet, so the fight stays in sight; the cards share what the heading and the
// button leave. It starts one rise below the screen's edge and comes to rest on it.
Item {
    id: cg

    readonly property real rise: 50

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -rise }
    // As tall as the hand's panel, and a little more for the heading.
    height: Math.min(860, 700 + 0.45 * (width - 1080)) + 70
    opacity: 0

    Script { type: "DiscardCardsView"; property real moveMagnitude: cg.rise; property Item title: ribbon.label }

    Blocker { anchors.fill: parent }
    Panel {
        anchors.fill: parent
        look: "wood"
        radius: Theme.radiusLarge

        Ribbon {
            id: ribbon
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapSmall }
            height: 120
            tone: "red"
        }
        CaptionText {
            id: hint
            anchors { horizontalCenter: parent.horizontalCenter; top: ribbon.bottom }
            text: "Tap the cards to let go of, then continue."
            color: Theme.textLight
        }
        ScrollView {
            id: scroll
            anchors { left: parent.left; right: parent.right; top: hint.bottom; bottom: continueButton.top; margins: Theme.gapSmall }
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
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
            height: 120
            text: "Continue"
        }
    }
}
