import QtQuick
import Tessal

// A rank as a card on its tier's colours: the badge, the name, the stars and the way to the next rank.
Item {
    id: card

    property color lightColor: Theme.gold
    property color darkColor: Theme.orange

    width: Theme.contentWidth; height: 480

    Script { type: "ChallengeTierWidget" }

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        radius: Theme.radiusLarge
        border { width: Theme.line; color: Theme.ink }
        gradient: Gradient {
            GradientStop { position: 0; color: card.darkColor }
            GradientStop { position: 1; color: Theme.mix(card.darkColor, Theme.black, 0.35) }
        }

        Picture { id: tierIcon; anchors { left: parent.left; leftMargin: Theme.gapLarge; top: parent.top; topMargin: Theme.gapLarge } width: 200; height: 200 }
        Picture { id: rewardIcon; anchors { right: parent.right; top: parent.top; margins: Theme.gap } width: 96; height: 96; source: "ui/sparkle" }
        Column {
            anchors { left: tierIcon.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: tierIcon.verticalCenter }
            spacing: Theme.gapSmall

            OutlinedText { id: titleText; width: parent.width; size: Theme.titleSize; color: card.lightColor; align: Text.AlignLeft; wrap: false; fit: true }
            Row {
                id: starsContainer
                spacing: Theme.gapSmall
                Picture { anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60; source: "ui/star"; color: Theme.gold; outline: 5; outlineColor: Theme.ink }
                OutlinedText { id: starsText; size: Theme.headingSize }
            }
        }
        Column {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapLarge }
            spacing: Theme.gapSmall

            Gauge { id: progressGauge; width: parent.width; look: "platform"; color: card.lightColor; endColor: Theme.gold }
            Item {
                width: parent.width; height: 72
                OutlinedText { id: starsRemainingText; anchors { left: parent.left; verticalCenter: parent.verticalCenter } size: Theme.bodySize }
                LinkButton { id: allRanksButton; anchors { right: parent.right; verticalCenter: parent.verticalCenter } text: "All ranks" }
            }
        }
    }
}
