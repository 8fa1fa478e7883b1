import QtQuick
import Tessal

Button {
    property bool round: true

    implicitWidth: Theme.tapSize
    implicitHeight: Theme.tapSize
    tone: "parchment"
    radius: round ? Math.min(width, height) * 0.42 : Theme.radius
}
