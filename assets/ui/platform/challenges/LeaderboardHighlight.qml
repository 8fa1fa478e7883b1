import QtQuick
import Tessal

// One of the month's two leaders, standing on a plinth with their place.
Tile {
    id: tile

    property int place: 1

    look: "platform"
    width: 440; height: 580

    Script { type: "LeaderboardHighlight" }

    Rectangle {
        id: background
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.line }
        height: 380
        radius: Theme.radius
        color: Theme.pale(tile.place === 1 ? Theme.gold : Theme.blue)
    }
    PlatformAvatar { id: avatar; x: tile.width / 2; y: 360; avatarScale: 19 }
    Badge { anchors { left: parent.left; top: parent.top; margins: Theme.gap } text: "#" + tile.place; tone: tile.place === 1 ? "gold" : "blue" }
    ChallengeRank { id: rankIcon; anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall } width: 120; height: 120 }
    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        spacing: 4
        HeadingText { id: nicknameText; width: parent.width; wrap: false; fit: true; minSize: 18 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapSmall
            Picture { anchors.verticalCenter: parent.verticalCenter; width: 52; height: 52; source: "ui/star"; color: Theme.gold; outline: 4; outlineColor: Theme.ink }
            HeadingText { id: starsText }
        }
    }
}
