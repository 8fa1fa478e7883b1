import QtQuick
import Tessal

// A surface that stops taps.
Blocker {
    id: panel
    Texts.inside: true

    // "parchment", "wood", "framed" (parchment in wood), "platform", "well" (a hollow in another panel) or "dark".
    property string look: "parchment"
    property color color: style.fill
    property real radius: style.radius
    // How far from the edge its contents should keep.
    readonly property real padding: style.padding

    readonly property var style: ({
        parchment: {fill: Theme.parchment, line: Theme.ink, lip: 14, radius: Theme.radiusLarge, padding: 48},
        wood: {fill: Theme.wood, line: Theme.ink, lip: 14, radius: Theme.radius, padding: 40},
        framed: {fill: Theme.parchment, line: Theme.ink, lip: 14, radius: 60, padding: 72},
        platform: {fill: Theme.platformCard, line: Theme.platformEdge, lip: 8, radius: 40, padding: 40},
        well: {fill: Theme.alpha(Theme.wood, 0.16), line: Theme.clear, lip: 0, radius: Theme.radius, padding: 24},
        dark: {fill: Theme.alpha(Theme.ink, 0.86), line: Theme.clear, lip: 0, radius: Theme.radius, padding: 32}
    })[look]

    implicitWidth: 600
    implicitHeight: 400

    Item {
        id: surface

        readonly property bool flat: panel.style.lip === 0
        readonly property bool wooden: panel.look === "wood" || panel.look === "framed"
        readonly property bool papery: panel.look === "parchment" || panel.look === "framed"

        anchors.fill: parent
        z: -1

        Rectangle {
            visible: surface.flat || panel.look !== "platform"
            y: surface.flat ? 0 : 12
            width: parent.width
            height: parent.height
            radius: panel.radius
            color: surface.flat ? panel.color : Theme.shadow
        }
        Slab {
            visible: !surface.flat
            anchors.fill: parent
            color: panel.look === "framed" ? Theme.woodLight : panel.color
            lipColor: panel.look === "platform" ? Theme.platformEdge
                    : surface.wooden ? Theme.shade(color) : Theme.mix(color, Theme.woodLight, 0.42)
            lineColor: panel.style.line
            line: panel.look === "platform" ? 4 : Theme.line
            lip: panel.style.lip
            radius: panel.radius
            glossy: false

            // The grain lies on the slab's face, in one opaque raster with the face's colour, so that nothing under it is drawn.
            Picture {
                visible: surface.wooden
                x: Theme.line
                y: Theme.line
                width: parent.width - 2 * Theme.line
                height: parent.height - 2 * Theme.line - panel.style.lip
                source: visible ? "ui/grain" : ""
                mode: Picture.Tile
                radius: Math.max(0, panel.radius - Theme.line)
                backing: panel.look === "framed" ? Theme.woodLight : panel.color
            }
            Rectangle {
                id: sheet
                visible: surface.papery
                anchors { fill: parent; margins: panel.look === "framed" ? 22 : 12 }
                radius: Math.max(0, panel.radius - Theme.line - anchors.margins)
                color: panel.look === "framed" ? panel.color : Theme.clear
                border.width: panel.look === "framed" ? 5 : 3
                border.color: panel.look === "framed" ? Theme.ink : Theme.alpha(Theme.woodLight, 0.3)
            }
            Repeater {
                model: panel.look === "wood" ? 4 : 0

                Picture {
                    required property int index
                    x: index % 2 ? (parent?.width ?? 0) - width - 14 : 14
                    y: index > 1 ? (parent?.height ?? 0) - height - 14 : 14
                    width: 20; height: 20
                    source: "ui/nail"
                }
            }
        }
    }
}
