import QtQuick
import Tessal

// One player's row on the leaderboard; the player's own stands out.
Tile {
    id: row

    property bool own: false

    look: "platform"
    width: parent.width; height: 150
    color: own ? Theme.pale(Theme.purple) : Theme.platformCard
    lineColor: own ? Theme.purple : Theme.platformEdge

    Script { type: "PlayerLeaderboardEntry" }

    IconPlate { id: cap; anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter } width: 100; height: 100; round: true; tone: row.own ? "purple" : "grey"
        OutlinedText { id: placementText; anchors.centerIn: parent; width: 84; size: Theme.headingSize; fit: true; wrap: false }
    }
    HeadingText { id: nicknameText; anchors { left: cap.right; leftMargin: Theme.gap; right: starsRow.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } align: Text.AlignLeft; wrap: false; fit: true; minSize: 34 }
    Row {
        id: starsRow
        anchors { right: rankIcon.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        spacing: 8
        Picture { anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48; source: "ui/star"; color: Theme.gold; outline: 4; outlineColor: Theme.ink }
        HeadingText { id: starsText }
    }
    ChallengeRank { id: rankIcon; anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter } width: 120; height: 120 }
}
