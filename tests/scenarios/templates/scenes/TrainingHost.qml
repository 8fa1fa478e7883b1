import QtQuick
import Tessal

// A stand-in for the home page: the player's figure, and a button that starts training as the dashboard's does.
SceneFrame {
    id: frame

    music: "music/platform"

    Script { type: "TrainingHost" }

    Backdrop { look: "platform" }
    Item { id: menuParent; anchors.fill: parent }
    TrainingAvatar { id: trainingAvatar; x: frame.width / 2 - 170; y: 760; avatarScale: 27 }
    Button {
        id: trainingButton
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin * 3 }
        text: "Train"
        tone: "orange"
    }
}
