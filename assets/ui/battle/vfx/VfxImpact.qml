import QtQuick
import Tessal

// The star of a blunt blow.
Vfx {
    id: vfx
    duration: 0.55

    VfxPiece { width: 520; source: "vfx/ring"; color: Theme.white; scale: vfx.rush(0, 0.9); opacity: 1 - vfx.during(0.2, 0.8) }
    VfxPiece {
        width: 400
        source: "vfx/burst"
        color: vfx.color
        scale: 0.4 + 0.6 * vfx.rush(0, 0.3)
        rotation: 20 * vfx.progress
        opacity: 1 - vfx.during(0.25, 0.6)
    }
    VfxSparks { vfx: vfx; reach: 280 }
}
