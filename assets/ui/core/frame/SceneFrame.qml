import QtQuick
import Tessal

// The root of every scene but the boot scene. Above what the scene puts in it lie, in turn, its pop-ups, the cover for a
// change of scene, and the "Cannot Connect" screen.
Item {
    id: frame

    property string music
    property bool playMusicOnStart: true
    // Without it the cover stays until CommonEvents::OnSceneOverlayFadeOut.
    property bool autoFadeOut: true

    anchors.fill: parent

    Item {
        Scene.tag: "AudioController"

        Script {
            type: "AudioController"
            property string backgroundMusic: frame.music
            property bool playOnStart: frame.playMusicOnStart
            property var vodizoSounds: ["sfx/next", "sfx/back", "sfx/open", "sfx/close"]
            property var platformSounds: [
                "sfx/platform-next", "sfx/platform-back", "sfx/platform-open", "sfx/platform-close",
                "sfx/platform-good", "sfx/platform-bad", "sfx/platform-achievement", "sfx/platform-confirm"
            ]
        }
    }
    Item { id: overlayParent; anchors.fill: parent; z: 1000; Scene.tag: "OverlayParent" }
    Blocker {
        anchors.fill: parent
        z: 1001

        Script { type: "InputBlocker" }
    }
    SceneOverlay { z: 1002; autoFadeOut: frame.autoFadeOut }
    Item {
        id: menuParent
        anchors.fill: parent
        z: 1003

        Script { type: "NoConnectionManager" }
    }
}
