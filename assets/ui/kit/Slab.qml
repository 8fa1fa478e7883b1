import QtQuick
import Tessal

// The outlined block with a darker lip that buttons, plates and tiles are made of. Its children lie on its face.
Item {
    id: slab

    property color color: Theme.green
    property color lipColor: Theme.shade(color)
    property color lineColor: Theme.ink
    property real line: Theme.line
    property real lip: Theme.lip
    property real radius: Theme.radius
    property bool glossy: true
    property bool sunk
    default property alias contents: face.data

    readonly property real drop: sunk ? lip * 0.7 : 0

    Rectangle {
        anchors { fill: parent; topMargin: slab.drop }
        radius: slab.radius
        color: slab.lipColor
        border { width: slab.line; color: slab.lineColor }
    }
    Rectangle {
        id: face
        x: slab.line
        y: slab.line + slab.drop
        width: slab.width - 2 * slab.line
        height: slab.height - 2 * slab.line - slab.lip
        radius: Math.max(0, slab.radius - slab.line)
        color: slab.color

        Rectangle {
            visible: slab.glossy
            anchors { fill: parent; margins: 6 }
            radius: Math.max(0, face.radius - 6)
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.alpha(Theme.white, 0.36) }
                GradientStop { position: 0.48; color: Theme.alpha(Theme.white, 0.1) }
                GradientStop { position: 0.52; color: Theme.alpha(Theme.white, 0) }
            }
        }
    }
}
