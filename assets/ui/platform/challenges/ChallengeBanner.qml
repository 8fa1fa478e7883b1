import QtQuick
import Tessal

// The month's name over the time left in its challenge.
Item {
    id: banner

    property bool complete: false

    width: Theme.contentWidth; height: column.height + Theme.margin

    Script { type: "ChallengeBanner" }

    Column {
        id: column
        y: Theme.margin
        width: parent.width
        spacing: Theme.gapSmall

        Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; width: parent.width; tone: "purple" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapSmall
            Picture { anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; source: banner.complete ? "ui/check" : "ui/clock"; color: banner.complete ? Theme.green : Theme.purple }
            HeadingText { id: daysRemainingText; gradient: banner.complete ? [Theme.gold, Theme.orange] : [] ; color: Theme.text }
        }
        BodyText { id: nextChallengeText; width: parent.width; color: Theme.textSoft }
    }
}
