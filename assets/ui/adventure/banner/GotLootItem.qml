import QtQuick
import Tessal

Item {
    width: 290; height: 310

    Script { type: "GotLootItem" }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 210; height: 210
        look: "well"

        Picture { id: itemSprite; anchors.fill: parent; anchors.margins: Theme.gap }
        Badge { id: quantityContainerObj; anchors { right: parent.right; bottom: parent.bottom; margins: -Theme.gapSmall } tone: "blue" }
    }
    BodyText { id: itemTitle; anchors.bottom: parent.bottom; width: parent.width; height: 86; verticalAlign: Text.AlignTop; bold: true; fit: true }
}
