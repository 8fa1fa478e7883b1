import QtQuick
import Tessal

SceneFrame {
    music: "music/title"
    playMusicOnStart: false

    Script { type: "TitleScreen"; property string vodizoGame: "ombervale" }
    Script { type: "RegistrationController" }

    TitleBackdrop {}
    Column {
        id: homeButtonsCg
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height * 0.05 }
        spacing: Theme.gap
        opacity: 0
        Scene.interactable: false

        Button { id: registerButton; width: 720; height: 160; size: Theme.headingSize; text: "Get Started" }
        Button { id: loginButton; width: 720; tone: "parchment"; text: "Log In" }
    }
    Item { id: formContainer; anchors.fill: parent }
    Item { id: menuTransform; anchors.fill: parent }
    Item { id: closeButtonParent; x: parent.width - 156; y: 36 }
    LoadingScreen { id: loadingScreen }
    Item { id: platformContainer; anchors.fill: parent }
}
