import QtQuick
import Tessal

// A point of the region map: a marker whose tip stands on (`px`, `py`) of the map, and its name. Its menus open in
// `menuParent`, which a point whose menu fills the screen sets to a layer of the map's own.
TapArea {
    id: point

    property real px
    property real py
    property string definition
    property string title
    property bool complete
    property string marker: "map/points/battle"
    property Item menuParent: ownMenuParent

    x: px - 90
    y: py - 188
    width: 180
    height: 200
    Scene.tag: "MapNode"

    Script { type: "RegionNode"; property Item button: point }

    Picture {
        id: image
        anchors.fill: parent
        source: point.marker
        scale: point.pressed ? 0.94 : 1
    }
    Item { id: ownMenuParent; anchors.fill: parent }
    Slab {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 2 }
        width: Math.max(260, name.implicitWidth + 2 * Theme.gap)
        height: 76
        radius: 38
        lip: 8
        color: point.complete ? Theme.parchmentShade : Theme.parchmentLight
        visible: point.title !== ""

        Label { id: name; anchors.centerIn: parent; text: point.title; color: Theme.text; bold: true; size: Theme.captionSize; wrap: false }
    }
}
