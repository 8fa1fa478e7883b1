import QtQuick
import Tessal

// The month's leaderboard: the two leaders with their figures, then a row for each other player.
Panel {
    id: board
    look: "platform"
    width: Theme.contentWidth
    height: column.height + 2 * padding

    Script { type: "PlayerLeaderboard" }

    Column {
        id: column
        x: board.padding; y: board.padding
        width: board.width - 2 * board.padding
        spacing: Theme.gap

        HeadingText { width: parent.width; text: "Leaderboard" }
        BodyText { id: standingText; width: parent.width; bold: true; color: Theme.purple }
        Row {
            id: highlightsGroup
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            LeaderboardHighlight { id: firstPlace; place: 1 }
            LeaderboardHighlight { id: secondPlace; place: 2 }
        }
        Column { id: rowParent; width: parent.width; spacing: Theme.gapSmall }
        Item {
            id: loadingGroup
            width: parent.width; height: 240
            Spinner { anchors.centerIn: parent; color: Theme.purple }
        }
        Column {
            id: noDataGroup
            width: parent.width
            spacing: Theme.gapSmall
            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 140; source: "icon:laurels-trophy"; color: Theme.purple }
            BodyText { width: parent.width; color: Theme.textSoft; text: "Earn stars by answering questions, and the month's best players will appear here." }
        }
        CaptionText { id: nextUpdateText; width: parent.width; color: Theme.textSoft }
    }
}
