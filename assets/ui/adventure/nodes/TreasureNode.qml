import QtQuick
import Tessal

RouteNode {
    tone: "gold"

    Script { type: "TreasureNodeController" }
}
