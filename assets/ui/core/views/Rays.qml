import QtQuick
import Tessal

Picture {
    width: 700
    height: width
    source: "ui/rays"
    color: Theme.gold

    Script { type: "Rays"; property string sfxSpecialItem: "sfx/special-item" }
}
