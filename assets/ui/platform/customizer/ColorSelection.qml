import QtQuick
import Tessal

TapArea {
    id: swatch

    property bool selected

    width: 150
    height: Theme.tapSize

    Script { type: "RadioButton"; property string groupId: "color-select" }
    Script { type: "ColorSelection" }

    Rectangle {
        id: outerImage
        anchors.fill: parent
        visible: swatch.selected
        radius: height / 2

        Rectangle { anchors { fill: parent; margins: 7 } radius: height / 2; color: Theme.platformCard }
    }
    Rectangle {
        id: innerImage
        anchors { fill: parent; margins: swatch.selected || swatch.pressed ? 14 : 6 }
        radius: height / 2
        border { width: 5; color: Theme.ink }

        Picture {
            anchors.centerIn: parent
            width: 48; height: 48
            visible: swatch.selected
            source: "ui/check"
            color: Theme.isLight(innerImage.color) ? Theme.ink : Theme.white
        }
    }
}
