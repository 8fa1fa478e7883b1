import QtQuick
import Tessal

// Dims the scene and keeps taps from it, but for a frame around `spotlight`.
Item {
    id: overlay

    // Lets taps through the frame, or everywhere when there is none.
    property bool playerActs
    readonly property alias spotlight: spotlight

    readonly property real padding: spotlight.visible ? 14 : 0
    readonly property int gapLeft: Math.max(0, spotlight.x - padding)
    readonly property int gapTop: Math.max(0, spotlight.y - padding)
    readonly property int gapRight: Math.min(width, spotlight.x + spotlight.width + padding)
    readonly property int gapBottom: Math.min(height, spotlight.y + spotlight.height + padding)

    anchors.fill: parent

    Repeater {
        model: 4

        Rectangle {
            required property int index

            x: [0, 0, overlay.gapRight, 0][index]
            y: [0, overlay.gapTop, overlay.gapTop, overlay.gapBottom][index]
            width: (index === 1 ? overlay.gapLeft : overlay.width) - x
            height: [overlay.gapTop, overlay.gapBottom, overlay.gapBottom, overlay.height][index] - y
            color: Theme.alpha(Theme.scrim, 0.55)

            Blocker { anchors.fill: parent; visible: spotlight.visible }
        }
    }
    Item {
        id: spotlight
        visible: false

        Rectangle {
            anchors { fill: parent; margins: -overlay.padding - 8 }
            radius: 26
            color: Theme.clear
            border { width: 10; color: Theme.gold }
        }
    }
    Blocker { anchors.fill: parent; visible: !overlay.playerActs }
}
