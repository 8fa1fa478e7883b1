import QtQuick
import Tessal

// A challenge tier that a player has won, with how often.
Item {
    width: 150; height: 170

    Script { type: "PlayerCardBadge" }

    Picture { id: badgeImage; anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 140 }
    Badge { id: quantityText; anchors { right: parent.right; bottom: parent.bottom } tone: "purple" }
}
