import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "RestBoard" }

    Item {
        id: game
        anchors.fill: parent
        Script { type: "Pacer" }
        Rectangle { id: wheel; width: 100; height: 100; color: "#804020" }
    }
    Rectangle {
        id: cover
        anchors.fill: parent
        visible: false
        color: "#203040"
        Scene.covers: true
    }
    // Over the cover, and so awake.
    Item { id: bar; Script { type: "Pacer" } }
}
