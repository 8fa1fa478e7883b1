import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "WorldBoard" }

    World {
        Camera { orthographicSize: 9.6 }
        TapArea { id: tent; x: -200; y: -200; width: 400; height: 400; Script { type: "CampSelectable" } }
        Item { id: near; y: 300; width: 100; height: 100; Script { type: "SortByY" } }
        Item { id: far; y: -300; width: 100; height: 100; Script { type: "SortByY" } }
    }
    Rays { id: rays }
}
