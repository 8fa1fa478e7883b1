import QtQuick
import Tessal

// Sparks that fly out of a blow, around a glimpse of the card's picture.
Item {
    id: sparks

    property Vfx vfx: Vfx {}
    property real reach: 240

    Repeater {
        model: 8
        VfxPiece {
            readonly property real distance: sparks.reach * (0.6 + 0.5 * sparks.vfx.scatter(index)) * sparks.vfx.rush(0, 1)
            atX: Math.cos(index * 0.8) * distance
            atY: Math.sin(index * 0.8) * distance
            width: 64
            source: "ui/sparkle"
            color: sparks.vfx.color
            scale: 1 - sparks.vfx.during(0.4, 1)
        }
    }
    VfxPiece {
        width: 150
        source: sparks.vfx.sprite
        color: sparks.vfx.color
        outline: 6
        scale: 0.5 + 0.7 * sparks.vfx.rush(0, 0.6)
        opacity: sparks.vfx.swell(0, 1)
    }
}
