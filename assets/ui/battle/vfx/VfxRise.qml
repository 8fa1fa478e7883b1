import QtQuick
import Tessal

// A column of light from the feet, in which the card's picture rises.
Vfx {
    id: vfx
    duration: 1.1

    VfxPiece { atY: -200; width: 460; height: 700; mode: Picture.Stretch; source: "ui/glow"; color: vfx.color; opacity: 0.8 * vfx.swell(0, 1) }
    VfxPiece {
        width: 460; height: 120
        mode: Picture.Stretch
        source: "vfx/ring"
        color: vfx.color
        scale: vfx.rush(0, 0.6)
        opacity: 1 - vfx.during(0.4, 0.9)
    }
    Repeater {
        model: 9
        VfxPiece {
            readonly property real start: 0.4 * vfx.scatter(index)
            atX: 42 * (index - 4)
            atY: -40 - 420 * vfx.during(start, start + 0.6)
            width: index % 2 ? 100 : 52
            source: index % 2 ? vfx.sprite : "ui/sparkle"
            color: vfx.color
            outline: index % 2 ? 5 : 0
            opacity: vfx.swell(start, start + 0.6)
        }
    }
}
