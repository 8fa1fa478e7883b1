import QtQuick
import Tessal

// Its enemies wait face down over the medallion until the node opens.
RouteNode {
    tone: "red"

    Script { type: "BattleNodeController" }

    Row {
        id: enemyIconParent
        x: parent.centreX - width / 2
        y: 0
        spacing: 16
    }
}
