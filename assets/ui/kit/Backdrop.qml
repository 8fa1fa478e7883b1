import QtQuick
import Tessal

// A patterned ground for a whole screen. It stops taps.
Blocker {
    id: backdrop

    // "parchment", "platform", "wood", "forest" or "night".
    property string look: "parchment"
    property color color: ({
        parchment: Theme.parchmentShade, platform: Theme.platform, wood: Theme.woodDark, forest: Theme.forest,
        night: Theme.night
    })[look]

    anchors.fill: parent
    // Shown whole, it hides all that is drawn before it, which then rests.
    Scene.covers: true

    Rectangle {
        anchors.fill: parent
        z: -1
        color: backdrop.color

        Picture {
            anchors.fill: parent
            source: backdrop.look === "wood" ? "ui/grain" : "ui/leaves"
            mode: Picture.Tile
            color: Theme.isLight(backdrop.color) ? Theme.woodLight : Theme.white
            opacity: backdrop.look === "wood" ? 1 : backdrop.look === "parchment" ? 0.13 : 0.06
        }
    }
}
