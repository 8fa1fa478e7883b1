import QtQuick
import Tessal

Panel {
    id: stat

    property alias title: titleText.text
    property alias icon: plate.source
    property alias tone: plate.tone

    width: parent.width; height: 140
    look: "well"

    Script { type: "LongStatContainer" }

    IconPlate { id: plate; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 100; height: 100; round: true; source: "ui/star"; tone: "gold" }
    Label {
        id: titleText
        anchors { left: plate.right; right: counterText.left; top: parent.top; bottom: parent.bottom; margins: Theme.gap }
        align: Text.AlignLeft; size: Theme.buttonSize; bold: true; fit: true; wrap: false; color: Theme.text
    }
    Label {
        id: counterText
        anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
        width: 200; height: 100
        align: Text.AlignRight; size: Theme.titleSize; bold: true; fit: true; wrap: false; color: Theme.text
    }
}
