import QtQuick
import QtQuick.Layouts
import Tessal

// A letter tile. Once placed, it leaves a hollow behind.
TapArea {
    id: tile

    implicitWidth: 150
    implicitHeight: 140
    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "WordBuilderButton"; property string sfxButtonTap: "sfx/bubble" }

    Rectangle {
        anchors { fill: parent; margins: 4; topMargin: 12 }
        radius: 26
        color: Theme.alpha(Theme.ink, 0.45)
        border { width: 4; color: Theme.alpha(Theme.parchment, 0.3) }
    }
    Slab {
        anchors.fill: parent
        opacity: tile.interactable ? 1 : 0
        color: Theme.parchmentLight
        lipColor: Theme.parchmentEdge
        radius: 28
        glossy: false
        sunk: tile.pressed && tile.interactable

        Label { id: contentText; anchors { fill: parent; margins: 4 } size: 72; fit: true; wrap: false; color: Theme.ink }
    }
}
