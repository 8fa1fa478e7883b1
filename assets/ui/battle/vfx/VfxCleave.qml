import QtQuick
import Tessal

// Two great cuts that cross, and a shock wave.
Vfx {
    id: vfx
    duration: 0.75

    VfxPiece { width: 700; source: "ui/glow"; color: vfx.color; opacity: 1 - vfx.during(0, 0.7) }
    VfxPiece { width: 640; source: "vfx/ring"; color: vfx.color; scale: vfx.rush(0.1, 1); opacity: 1 - vfx.during(0.3, 0.9) }
    Repeater {
        model: 2
        VfxPiece {
            width: 760; height: 100
            source: "vfx/streak"
            color: index ? vfx.color : Theme.white
            rotation: index ? 130 : 50
            scale: vfx.rush(0.12 * index, 0.25 + 0.12 * index)
            opacity: 1 - vfx.during(0.4, 0.75)
        }
    }
    VfxSparks { vfx: vfx; reach: 340 }
}
