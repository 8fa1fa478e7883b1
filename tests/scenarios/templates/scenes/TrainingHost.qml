import QtQuick
import Tessal

// A stand-in for the home page: the player's figure in the woods, and a button that starts training as the dashboard's
// does.
SceneFrame {
    id: frame

    music: "music/platform"

    Script { type: "TrainingHost" }

    Backdrop { look: "forest" }
    // The scenery's feet line lies under the figures'.
    Picture { x: (frame.width - width) / 2; y: 760 - 1200; width: 2160; height: 2400; source: "places/woods/scene" }
    TrainingAvatar { id: trainingAvatar; x: frame.width / 2 - 170; y: 760; avatarScale: 27 }
    Button {
        id: trainingButton
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin * 3 }
        text: "Train"
        tone: "orange"
    }
    Item { id: menuParent; anchors.fill: parent }
}
