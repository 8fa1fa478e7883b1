import QtQuick
import Tessal

// Bursts again and again while it is visible.
Item {
    id: firework

    property color color: Theme.gold
    property real reach: 260
    property real burst: 0

    NumberAnimation on burst { from: 0; to: 1; duration: 1700; easing.type: Easing.OutCubic; loops: Animation.Infinite; running: firework.visible }

    Repeater {
        model: 20

        Picture {
            readonly property real distance: firework.reach * firework.burst * (index % 2 ? 1 : 0.6)

            x: Math.cos(index * Math.PI / 10) * distance - width / 2
            y: Math.sin(index * Math.PI / 10) * distance - height / 2 + 40 * firework.burst * firework.burst
            width: 52; height: 52
            source: "ui/sparkle"
            color: index % 2 ? firework.color : Theme.pale(firework.color)
            opacity: Math.min(1, 6 * (1 - firework.burst))
        }
    }
}
