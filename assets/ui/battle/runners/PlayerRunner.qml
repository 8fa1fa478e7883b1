import QtQuick
import Tessal

// The hero in battle, in a World, with its feet at its position. Its HUD floats over its head unless the battle gives
// it another; the numbers that rise from it pass in front.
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
    // The battle's tooltips open over everything, from the one hero.
    Script { type: "CardTooltipManager" }

    Item {
        id: battler
        Script { type: "BattlerAvatar" }
        Avatar { id: avatar; animation: "idle-battle" }
    }
    Canvas2D {
        x: -230; y: -790
        visible: runner.playerHud === ownHud
        RunnerHud { id: ownHud; width: 460; iconsAbove: true }
    }
    Item {
        id: targetCanvas
        Script { type: "FloatingTextGenerator" }
    }
}
