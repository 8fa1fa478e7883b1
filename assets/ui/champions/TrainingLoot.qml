import QtQuick
import Tessal

// A coin from a special strike. It bursts from the dummy's chest up towards the streak bar, and fades on the way.
Picture {
    id: spriteRenderer

    width: 120; height: 120

    Script {
        type: "TrainingLoot"
        property real endScale: 1
        property var baseTarget: [-430, 540]
        property var distanceVariation: [0.35, 0.12]
        property var startingPosOffset: [0, 220]
    }
}
