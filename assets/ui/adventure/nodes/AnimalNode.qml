import QtQuick
import Tessal

RouteNode {
    tone: "pink"

    Script { type: "AnimalNodeController" }
}
