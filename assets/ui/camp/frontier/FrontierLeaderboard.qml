import QtQuick
import Tessal

// The frontier's shared board: the player's own standing, then every row.
Panel {
    id: board

    height: boardColumn.height + 2 * padding
    look: "parchment"

    Script {
        type: "FrontierLeaderboard"
        property string entryTemplate: "FrontierLeaderboardEntry"
        property string medalData: "medallion"
    }

    Column {
        id: boardColumn
        x: board.padding
        y: board.padding
        width: board.width - 2 * board.padding
        spacing: Theme.gap

        HeadingText { width: parent.width; text: "Leaderboard" }
        CaptionText { id: nextUpdateText; width: parent.width }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapLarge

            Column {
                spacing: 4
                CaptionText { anchors.horizontalCenter: parent.horizontalCenter; text: "Your rank" }
                HeadingText { id: yourRankText; anchors.horizontalCenter: parent.horizontalCenter; text: "N/A" }
            }
            Column {
                spacing: 4
                CaptionText { anchors.horizontalCenter: parent.horizontalCenter; text: "Your medallions" }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gapSmall
                    Picture { width: 60; height: 60; source: "loot/medallion" }
                    HeadingText { id: yourMedalsText; text: "0" }
                }
            }
        }
        Divider { ornament: true }
        Column { id: entryParent; width: parent.width; spacing: Theme.gapSmall }
        CaptionText { visible: entryParent.children.length === 0; width: parent.width; text: "No one has won a battle here yet. Be the first!" }
    }
}
