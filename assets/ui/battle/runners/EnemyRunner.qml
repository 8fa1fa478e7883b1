import QtQuick
import Tessal

// An enemy in battle, in a World, with its feet at its position. Its figure is loaded when it is set up.
Item {
    id: runner

    Scene.tag: "Enemy"

    Script {
        type: "EnemyRunner"
        property real speed: 3.2
        property string sfxPhaseChange: "sfx/phase-change"
        property string animGetHit: "hit"
    }
    Script { type: "Health" }
    Script { type: "StatusEffectManager" }
    Script { type: "CardUseManager" }

    Skeleton { id: skeletonAnimation }
    Picture { id: phaseFlash; x: -220; y: -460; width: 440; height: 480; source: "ui/glow"; color: Theme.white; opacity: 0 }
    Item {
        id: targetCanvas
        Script { type: "FloatingTextGenerator" }
    }
    Item {
        id: itemContainer
        Script { type: "LootSpawner"; property string sfxLoot: "sfx/loot" }
    }
}
