import QtQuick
import Tessal

// The card's picture falls from the sky, and raises dust.
Vfx {
    id: vfx
    duration: 0.8

    Repeater {
        model: 5
        Item {
            id: drop

            readonly property real start: 0.3 * vfx.scatter(index)
            readonly property real landing: start + 0.28

            x: 80 * (index - 2)

            VfxPiece {
                atY: -30
                width: 200
                source: "vfx/puff"
                color: vfx.color
                scale: vfx.rush(drop.landing, 1)
                opacity: 1 - vfx.during(drop.landing + 0.1, 1)
            }
            VfxPiece {
                atX: -180 * (1 - vfx.during(drop.start, drop.landing))
                atY: -70 + 3.2 * atX
                width: index === 2 ? 190 : 120
                source: vfx.sprite
                color: vfx.color
                outline: 6
                opacity: vfx.swell(drop.start, drop.landing + 0.15)
            }
        }
    }
}
