import QtQuick
import Tessal

// A place in a hub where a player who was there stands, with a name plate. A negative targetScale faces it left.
Item {
    id: spot

    property bool isPlayerAvatar: false
    property string idleAnimation: "hub-stand"
    property real targetScale: 1

    Scene.tag: "HubAvatar"

    Script {
        type: "HubAvatar"
        property bool isPlayerAvatar: spot.isPlayerAvatar
        property string idleAnimation: spot.idleAnimation
        property real targetScale: spot.targetScale
    }

    Avatar { id: avatar }
    // Over the whole figure and the gear in its hand, which stand in front of what is behind them. It turns with the spot.
    TapArea { id: tapArea; x: -130; y: -470; width: 360; height: 490 }
    Item {
        id: nicknameCanvas

        Item {
            id: nicknameContainer
            x: -180; y: -60
            width: 360; height: 76

            Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.alpha(Theme.ink, 0.72) }
            Label { id: nicknameText; anchors.fill: parent; anchors.margins: 10; size: Theme.captionSize; bold: true; color: Theme.white; fit: true }
        }
    }
}
