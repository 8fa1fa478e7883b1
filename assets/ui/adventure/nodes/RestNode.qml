import QtQuick
import Tessal

RouteNode {
    tone: "orange"

    Script { type: "RestNodeController" }
}
