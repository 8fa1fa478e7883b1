import QtQuick
import Tessal

// One node of the route map: a medallion with its picture and a ribbon with its title. Nodes stand in a column,
// the last at the top, and zigzag from side to side; a trail of dots leads down to the node before.
Item {
    id: node

    property bool open
    property bool done
    // The first node has nothing before it.
    property bool first
    property string tone: "teal"

    readonly property bool onLeft: Positioner.index % 2 === 1
    readonly property real centreX: width * (onLeft ? 0.32 : 0.68)
    readonly property real medallion: 280
    readonly property real step: height + 40

    width: parent ? parent.width : 1080
    height: 430

    Script { type: "RouteNodeView" }

    Repeater {
        model: node.first ? 0 : 6

        Rectangle {
            required property int index
            readonly property real t: (index + 1) / 8
            width: 30
            height: 30
            radius: 15
            x: node.centreX + (node.width * 0.36 * (node.onLeft ? 1 : -1)) * t - width / 2
            y: node.medallion / 2 + 60 + (node.step) * t - height / 2
            color: node.done ? Theme.parchment : Theme.alpha(Theme.parchmentLight, 0.85)
            border { width: 5; color: Theme.ink }
        }
    }

    Item {
        id: cg
        anchors.fill: parent

        // The medallion and its ribbon, which both take the tap.
        TapArea {
            id: button
            x: node.centreX - width / 2
            y: 60
            width: 480
            height: node.medallion + 100

            Item {
                id: medallion
                anchors.horizontalCenter: parent.horizontalCenter
                width: node.medallion
                height: node.medallion

                Rectangle {
                    anchors { fill: parent; margins: -22 }
                    radius: width / 2
                    visible: node.open
                    color: Theme.alpha(Theme.gold, 0.45)
                    border { width: 8; color: Theme.alpha(Theme.white, 0.8) }
                }
                Slab {
                    anchors.fill: parent
                    radius: width / 2
                    lip: 16
                    color: node.open ? Theme.tones[node.tone] : node.done ? Theme.parchmentShade : Theme.shade(Theme.tones[node.tone])
                    glossy: node.open
                    sunk: button.pressed && node.open
                }
                Picture {
                    id: sceneImage
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -6
                    width: parent.width * 0.56
                    height: width
                    outline: 5
                    outlineColor: Theme.ink
                }
                Badge {
                    anchors { right: parent.right; top: parent.top; margins: -6 }
                    visible: node.done
                    icon: "ui/check"
                    tone: "green"
                    height: 84
                }
            }
            Item {
                id: titleBannerTransform
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 480
                height: 118
                visible: node.open

                Ribbon { id: title; anchors.fill: parent; tone: node.tone; text: "" }
            }
        }
    }
    property alias titleText: title.label
}
