import QtQuick
import Tessal

Item {
    id: cg
    anchors.fill: parent

    Script { type: "ChallengeSummaryPage"; property string tag: "Social" }

    Column {
        anchors { top: parent.top; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
        spacing: Theme.gap

        HeadingText { width: parent.width; size: Theme.titleSize; text: "Monthly Challenge" }
        Panel {
            width: parent.width
            height: challengeColumn.height + 2 * padding
            look: "platform"

            Column {
                id: challengeColumn
                x: parent.padding; y: parent.padding
                width: parent.width - 2 * parent.padding
                spacing: Theme.gap

                RankBadge { id: rankBadge; anchors.horizontalCenter: parent.horizontalCenter; width: 400; height: 470 }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gapSmall
                    Picture { width: 64; height: 64; source: "ui/star"; color: Theme.gold; outline: 5; outlineColor: Theme.ink }
                    HeadingText { id: starsText }
                }
                BodyText { id: statusText; width: parent.width; color: Theme.textSoft }
            }
        }
    }
}
