import QtQuick
import Tessal

// A battle fought outside a route: an invasion's wave or a frontier fight.
SceneFrame {
    id: frame
    playMusicOnStart: false

    Script {
        type: "StandaloneBattleManager"
        property string battleTemplate: "Battle"
        property Item invasionBattle: battleTypes
        property Item frontierBattle: battleTypes
    }

    Item {
        id: battleTypes
        Script { type: "InvasionBattleType" }
        Script { type: "FrontierBattleType"; property string medallionData: "medallion" }
    }
    Item { id: battleParent; anchors.fill: parent }
}
