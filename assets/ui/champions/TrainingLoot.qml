import QtQuick
import Tessal

// A coin from a special strike. It flies towards the streak bar and fades where it lands.
Picture {
    id: spriteRenderer

    width: 120; height: 120

    Script {
        type: "TrainingLoot"
        property real endScale: 1
        property var baseTarget: [-250, 330]
        property var distanceVariation: [0.45, 0.25]
        property var startingPosOffset: [0, 200]
    }
}
