import QtQuick
import Tessal

// Put it in a game scene, above the game and below its pop-ups: the shell opens in it over the game.
Item {
    anchors.fill: parent

    Script { type: "PlatformCanvas" }

    Item { id: platformParent; anchors.fill: parent }
}
