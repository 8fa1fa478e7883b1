import QtQuick
import Tessal

// Billows, out of which the card's picture floats.
Vfx {
    id: vfx
    duration: 1.1

    Repeater {
        model: 7
        VfxPiece {
            atX: Math.cos(index * 0.9) * 150 * vfx.rush(0, 1)
            atY: Math.sin(index * 0.9) * 120 * vfx.rush(0, 1) - 50 * vfx.progress
            width: 170 + 90 * vfx.scatter(index)
            source: "vfx/puff"
            color: vfx.color
            scale: 0.3 + 0.7 * vfx.rush(0, 0.6)
            opacity: 0.85 * (1 - vfx.during(0.3 + 0.3 * vfx.scatter(index), 1))
        }
    }
    VfxPiece { atY: -130 * vfx.progress; width: 170; source: vfx.sprite; color: vfx.color; outline: 7; opacity: vfx.swell(0, 1) }
}
