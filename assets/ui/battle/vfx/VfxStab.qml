import QtQuick
import Tessal

// Streaks that run through the target.
Vfx {
    id: vfx
    duration: 0.5

    Repeater {
        model: 3
        VfxPiece {
            atX: -320 + 420 * vfx.rush(0, 0.5) - 70 * Math.abs(index - 1)
            atY: 56 * (index - 1)
            width: index === 1 ? 540 : 280; height: width * 0.13
            source: "vfx/streak"
            color: index === 1 ? Theme.white : vfx.color
            opacity: 1 - vfx.during(0.3, 0.65)
        }
    }
    VfxSparks { vfx: vfx; reach: 190 }
}
