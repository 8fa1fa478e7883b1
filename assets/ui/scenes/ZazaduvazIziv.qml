import QtQuick
import Tessal

// The training game's own place. Sessions start from the home page, which its button opens over it.
SceneFrame {
    id: frame

    music: "music/training"

    Script { type: "ChampionsScene" }

    Picture { anchors.fill: parent; source: "places/woods/scene"; mode: Picture.Cover }
    TrainingDummy { x: frame.width / 2; y: frame.height * 0.62; figureScale: 1.3 }
    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height * 0.08 }
        width: Theme.contentWidth; height: 420

        Column {
            anchors { fill: parent; margins: parent.padding }
            spacing: Theme.gap

            HeadingText { width: parent.width; text: "Training Grounds" }
            BodyText { width: parent.width; text: "Start a training session from the Home page." }
            Button { id: homeButton; anchors.horizontalCenter: parent.horizontalCenter; text: "Home"; icon: "ui/home" }
        }
    }
}
