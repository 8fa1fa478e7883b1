import QtQuick
import Tessal

// The camp and the other hubs, one at a time.
SceneFrame {
    playMusicOnStart: false

    Script { type: "HubLoader" }

    Item { id: hubParent; anchors.fill: parent }
    Item {
        anchors.fill: parent
        z: 20

        Script { type: "CutsceneManager" }
    }
    Item {
        id: chatArrowLeft
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.gap }
        width: 110; height: 110
        opacity: 0
        Picture { anchors.fill: parent; source: "ui/back"; color: Theme.orange; outline: 6; outlineColor: Theme.ink }
    }
    Item {
        id: chatArrowRight
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.gap }
        width: 110; height: 110
        opacity: 0
        Picture { anchors.fill: parent; source: "ui/next"; color: Theme.orange; outline: 6; outlineColor: Theme.ink }
    }
    Rectangle { id: transitionOverlay; anchors.fill: parent; z: 30; color: Theme.night; Scene.blocksInput: true }
}
