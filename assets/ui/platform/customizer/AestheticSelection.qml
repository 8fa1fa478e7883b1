import QtQuick
import Tessal

Tile {
    id: radioButton

    Script { type: "RadioButton" }
    Script { type: "AestheticSelection"; property real smallSize: 184; property real largeSize: 234 }

    Item {
        anchors { fill: parent; margins: Theme.line; bottomMargin: Theme.line + 8 }
        clip: true

        Item {
            id: previewContainer
            anchors.centerIn: parent
            width: parent.width * 0.86
            height: width

            Picture { id: mannequinColour; anchors.fill: parent; source: "avatar/mannequin-colour" }
            Picture { id: mannequinShader; anchors.fill: parent; source: "avatar/mannequin-shader" }
            Picture { id: previewColour; anchors.fill: parent }
            Picture { id: previewShader; anchors.fill: parent }
        }
    }
    Badge { visible: radioButton.selected; anchors { right: parent.right; margins: 8; top: parent.top } height: 48; icon: "ui/check"; tone: "green" }
}
