import QtQuick
import Tessal

// A bubble, with the card's picture as its crest.
Vfx {
    id: vfx
    duration: 0.9

    VfxPiece { width: 620; source: "ui/glow"; color: vfx.color; opacity: 0.7 * vfx.swell(0, 1) }
    Repeater {
        model: 2
        VfxPiece {
            width: 500
            source: "vfx/ring"
            color: vfx.color
            scale: 0.4 + (0.6 + 0.2 * index) * vfx.rush(0.2 * index, 0.5 + 0.5 * index)
            opacity: vfx.swell(0.2 * index, 1) * (index ? 0.5 : 0.9)
        }
    }
    VfxPiece {
        atX: 170 * vfx.rush(0, 0.4)
        width: 230
        source: vfx.sprite
        color: vfx.color
        outline: 8
        scale: vfx.rush(0, 0.3)
        opacity: 1 - vfx.during(0.75, 1)
    }
}
