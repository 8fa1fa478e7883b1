import QtQuick
import Tessal

SceneFrame {
    music: "music/title"

    Script { type: "GameSelect" }

    TitleBackdrop {}
    Button {
        id: logoutButton
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height * 0.08 }
        width: 720
        tone: "parchment"
        text: "Back to Title"
    }
}
