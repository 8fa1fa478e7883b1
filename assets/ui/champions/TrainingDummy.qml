import QtQuick
import Tessal

// The training dummy, with its feet at the item's position.
Item {
    id: dummy

    property real figureScale: 1

    Script {
        type: "DummyController"
        property var hitAnimations: ["hit-light", "hit-medium", "hit-heavy"]
        property string breakAnimation: "break"
        property string lootTemplate: "TrainingLoot"
        property string sfxLoot: "sfx/coin"
        property string sfxBreak: "sfx/dummy-break"
        property string sfxRevive: "sfx/dummy-revive"
        property real breakSoundDelay: 0.1
    }

    Skeleton { id: skeletonAnimation; rig: "creatures/dummy"; animation: "idle"; scale: dummy.figureScale }
    Item { id: lootOrigin }
}
