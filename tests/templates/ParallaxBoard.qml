import QtQuick
import Tessal

Item {
    anchors.fill: parent

    World {
        Camera { id: camera; orthographicSize: 9.6 }
        Item { id: layer; width: 100; height: 100; Script { type: "Parallax" } }
        Picture { id: strip; source: "places/woods/far"; x: 200 - width / 2; width: 800; height: 100; Script { type: "InfiniteBG"; property var linkedBG: partner } }
        Item {
            id: panel
            Script { type: "BGPanel" }
            Picture { id: mainGroundRenderer }
            Picture { id: foreGroundRenderer }
        }
        Picture { id: partner; source: "places/woods/far"; x: 1000 - width / 2; width: 800; height: 100; Script { type: "InfiniteBG"; property var linkedBG: strip } }
    }
    Item {
        Script { type: "LandmarkEncounter" }
        Button { id: leaveButton; text: "Leave" }
    }
}
