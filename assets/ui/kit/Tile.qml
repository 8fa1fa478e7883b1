import QtQuick
import Tessal

// A card to tap or choose, with anything on it.
TapArea {
    id: tile
    Texts.inside: true

    property bool selected
    // "platform" or "parchment".
    property string look: "platform"
    property color color: selected ? Colors.bgNeutralSelectGood
                        : look === "platform" ? Theme.platformCard : Theme.parchmentLight
    property color lineColor: selected ? Colors.CorrectDark : look === "platform" ? Theme.platformEdge : Theme.ink
    property real radius: Theme.radius

    implicitWidth: 300
    implicitHeight: 300

    Slab {
        anchors.fill: parent
        z: -1
        color: !tile.interactable && !tile.selected ? Theme.platformShade
             : sunk ? Theme.mix(tile.color, Theme.woodLight, 0.1) : tile.color
        lineColor: tile.lineColor
        lipColor: tile.look === "platform" || tile.selected ? tile.lineColor : Theme.parchmentEdge
        line: tile.selected ? Theme.line : tile.look === "platform" ? 4 : 5
        lip: 8
        radius: tile.radius
        glossy: false
        sunk: tile.pressed && tile.interactable
    }
}
