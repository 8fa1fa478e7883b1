import QtQuick
import Tessal

Panel {
    id: line

    property bool enough: true

    width: parent.width; height: 100
    look: "well"

    Script { type: "MaterialRequirement" }

    Picture { id: icon; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 80; height: 80 }
    Label { id: requirements; anchors.centerIn: parent; size: Theme.buttonSize; bold: true; color: line.enough ? Theme.text : Colors.IncorrectDark }
    Picture {
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 56; height: 56
        source: line.enough ? "ui/check" : "ui/cross"
        color: line.enough ? Theme.goodText : Theme.badText
    }
}
