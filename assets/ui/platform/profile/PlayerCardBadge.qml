import QtQuick
import Tessal

// A challenge tier that a player has won, with how often.
Item {
    width: 150; height: 170

    Script { type: "PlayerCardBadge"; property var quantityText: badge.label }

    Picture { id: badgeImage; anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 140 }
    Badge { id: badge; anchors { right: parent.right; bottom: parent.bottom } tone: "purple" }
}
