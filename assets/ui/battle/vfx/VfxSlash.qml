import QtQuick
import Tessal

// A blade's arc.
Vfx {
    id: vfx
    duration: 0.5

    Repeater {
        model: 2
        VfxPiece {
            atX: -60
            width: 480 - 70 * index
            source: "vfx/arc"
            color: index ? Theme.white : vfx.color
            rotation: -70 + 110 * vfx.rush(0, 0.6)
            opacity: 1 - vfx.during(0.3, 0.7)
        }
    }
    VfxSparks { vfx: vfx }
}
