import QtQuick
import Tessal

// The camp and the other hubs, one at a time.
SceneFrame {
    playMusicOnStart: false

    Script { type: "HubLoader" }

    Item { id: hubParent; anchors.fill: parent }
    PlatformCanvas { z: 15 }
    Item {
        anchors.fill: parent
        z: 20

        Script { type: "CutsceneManager" }
    }
    Rectangle { id: transitionOverlay; anchors.fill: parent; z: 30; color: Theme.night; Scene.blocksInput: true }
}
