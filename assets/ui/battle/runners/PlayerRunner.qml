import QtQuick
import Tessal

// The hero in battle, in a World, with its feet at its position. Its HUD floats over its head unless the battle gives
// it another.
Item {
    id: runner

    property Item playerHud: ownHud

    Scene.tag: "Player"

    Script {
        type: "PlayerRunner"
        property real speed: 3.2
        property string avatarClass: "wordsmith"
        property Item skeletonAnimation: avatar
    }
    Script { type: "Health" }
    Script { type: "StatusEffectManager" }
    Script { type: "CardUseManager" }

    Item {
        id: battler
        Script { type: "BattlerAvatar" }
        Avatar { id: avatar; animation: "idle-battle" }
    }
    Item {
        id: targetCanvas
        Script { type: "FloatingTextGenerator" }
    }
    Canvas2D {
        x: -230; y: -720
        visible: runner.playerHud === ownHud
        RunnerHud { id: ownHud; width: 460 }
    }
}
