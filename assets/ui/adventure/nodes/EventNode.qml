import QtQuick
import Tessal

RouteNode {
    tone: "purple"

    Script { type: "EventNodeController" }
}
