import QtQuick
import Tessal

// Three gashes, one after the other.
Vfx {
    id: vfx
    duration: 0.6

    Repeater {
        model: 3
        VfxPiece {
            atX: 90 * (index - 1)
            width: 80; height: 420
            source: "vfx/gash"
            color: vfx.color
            outline: 4
            rotation: -28
            scale: vfx.rush(0.08 * index, 0.25 + 0.08 * index)
            opacity: 1 - vfx.during(0.5, 0.9)
        }
    }
    VfxSparks { vfx: vfx; reach: 200 }
}
