import QtQuick
import Tessal

RouteNode {
    tone: "blue"

    Script { type: "PathNodeController" }
}
