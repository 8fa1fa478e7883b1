import QtQuick
import Tessal

// The rays that a `Link<Rays>` grows and turns.
Picture {
    width: 700
    height: width
    source: "ui/rays"
    color: Theme.gold

    Script { type: "Rays"; property string sfxSpecialItem: "sfx/special-item" }
}
