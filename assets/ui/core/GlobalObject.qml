import QtQuick
import Tessal

// What lasts through every change of scene.
Item {
    anchors.fill: parent
    Scene.tag: "GlobalObject"

    Script { type: "AssetManager" }
    Script { type: "GameSettings" }
    Script { type: "TimeManager" }
    Script { type: "ChallengeManager" }
    Script { type: "TextToSpeechManager" }
    Script { type: "UiHelper" }
    Script { type: "SceneSwitcher" }
    Script { type: "LoadingScreenCreator" }

    Item { id: loadingScreenParent; anchors.fill: parent }
}
