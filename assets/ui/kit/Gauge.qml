import QtQuick
import Tessal

// A bar that fills from the left.
Item {
    id: gauge
    Texts.inside: true

    property real fill: 0.5
    property color color: Theme.green
    // The fill shades from `color` at its left end to this at its right.
    property color endColor: color
    // A paler bar behind the fill: what was just lost, or is about to be gained.
    property real trail
    // "adventure" or "platform".
    property string look: "adventure"
    property alias text: label.text
    readonly property alias label: label

    readonly property real inset: look === "platform" ? 0 : Math.min(Theme.line, height * 0.17)

    component Bar: Rectangle {
        property real amount

        visible: amount > 0
        // A sliver shrinks to a dot, and so stays inside the round end.
        width: parent.width * Math.min(1, amount)
        height: Math.min(parent.height, width + parent.height * 0.35)
        anchors.verticalCenter: parent.verticalCenter
        radius: height / 2
    }

    implicitWidth: 600
    implicitHeight: 56

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: height / 2
        color: gauge.look === "platform" ? Theme.platformEdge : Theme.woodDark
        border { width: gauge.inset; color: Theme.ink }

        Item {
            anchors { fill: parent; margins: gauge.inset }

            Bar { amount: gauge.trail; color: Theme.pale(gauge.color) }
            Bar {
                amount: gauge.fill
                color: gauge.color
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: gauge.color }
                    GradientStop { position: 1; color: gauge.endColor }
                }

                Rectangle {
                    x: parent.height * 0.35
                    y: parent.height * 0.16
                    width: Math.max(0, parent.width - 2 * x)
                    height: parent.height * 0.22
                    radius: height / 2
                    color: Theme.alpha(Theme.white, 0.4)
                }
            }
        }
    }
    OutlinedText { id: label; anchors.centerIn: parent; size: Math.max(Theme.captionSize, gauge.height * 0.6); outline: 5 }
}
