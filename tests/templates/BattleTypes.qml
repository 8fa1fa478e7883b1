import QtQuick
import Tessal

// The standalone battle scene's two battle types, without its battle.
Item {
    Script { type: "FrontierBattleType"; property string medallionData: "medallion" }
    Script { type: "InvasionBattleType" }
}
