import QtQuick
import Tessal

Picture {
    x: -width / 2; y: -height / 2
    width: 260; height: 260

    Script { type: "GatheringLoot" }
}
