import QtQuick
import Tessal

SceneFrame {
    component BarButton: Button { width: 236; height: Theme.tapSize; size: Theme.captionSize; tone: "parchment" }

    music: "music/training"

    Script { type: "QuestionHost"; property var pairButtons: [spanish, french, mandarin] }

    Picture { anchors.fill: parent; source: "places/woods/scene"; mode: Picture.Cover }
    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.ink, 0.4) }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        spacing: Theme.gapSmall

        BarButton { id: spanish; text: "Spanish" }
        BarButton { id: french; text: "French" }
        BarButton { id: mandarin; text: "Mandarin" }
        BarButton { id: topicsButton; text: "Topics" }
    }
    OutlinedText { id: progressText; anchors.horizontalCenter: parent.horizontalCenter; y: 220 }
    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: questionManager.top; bottomMargin: Theme.gapLarge }
        width: 860; height: 540

        QuestionCard { id: questionCard; anchors { fill: parent; margins: 40 } }
    }
    QuestionArea {
        id: questionManager
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        inBattle: false
    }
}
