import QtQuick
import Tessal

Picture {
    property bool preview

    anchors.fill: parent
    color: preview ? Theme.badText : Theme.black
    outline: preview ? 1 : 0
    outlineColor: color

    Script { type: "CharacterStroke" }
}
