import QtQuick
import Tessal

Rectangle {
    anchors.fill: parent
    color: Theme.night

    Script { type: "StartGame" }
}
