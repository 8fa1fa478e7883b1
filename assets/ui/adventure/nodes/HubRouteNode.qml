import QtQuick
import Tessal

RouteNode {
    tone: "teal"

    Script { type: "HubNodeController" }
}
