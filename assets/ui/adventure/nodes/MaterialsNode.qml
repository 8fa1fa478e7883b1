import QtQuick
import Tessal

RouteNode {
    tone: "green"

    Script { type: "MaterialsNodeController" }
}
