import QtQuick
import Tessal

// The intro, once, and then the first battle.
SceneFrame {
    music: "music/cutscene"
    // The intro starts it itself.
    playMusicOnStart: false

    Script {
        type: "NewGameManager"
        property var tutorialEnemies: ["gnarling"]
        property string tutorialRouteData: "emerald-acres"
        property string battleTemplate: "Battle"
        property string sfxEncounterStart: "sfx/encounter-start"
    }

    Backdrop { look: "night" }
    Item { id: battleParent; anchors.fill: parent }
    Item { id: cutsceneParent; anchors.fill: parent }
}
