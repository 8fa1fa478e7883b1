import QtQuick
import Tessal

// The card's picture circles the target, in a wind.
Vfx {
    id: vfx
    duration: 1

    Repeater {
        model: 2
        VfxPiece {
            width: 440
            source: "vfx/arc"
            color: vfx.color
            rotation: 180 * index + 520 * vfx.rush(0, 1)
            opacity: 0.7 * vfx.swell(0, 0.8)
        }
    }
    Repeater {
        model: 4
        VfxPiece {
            readonly property real angle: Math.PI * (index / 2 + 2 * vfx.progress)
            atX: Math.cos(angle) * 210
            atY: Math.sin(angle) * 70 + 90 - 220 * vfx.progress
            width: 110
            source: vfx.sprite
            color: vfx.color
            outline: 5
            scale: 0.85 + 0.25 * Math.sin(angle)
            opacity: vfx.swell(0, 1)
        }
    }
}
