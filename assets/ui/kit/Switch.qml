import QtQuick
import Tessal

// The look of an on and off switch. Its owner sets `selected`.
TapArea {
    id: control

    property bool selected

    implicitWidth: 168
    implicitHeight: Theme.tapSize

    Rectangle {
        anchors.centerIn: parent
        width: 160; height: 76
        radius: 38
        color: control.selected ? Theme.green : Theme.platformEdge
        border { width: 5; color: Theme.ink }
        opacity: control.interactable ? 1 : 0.5

        Slab {
            x: control.selected ? parent.width - width + 4 : -4
            anchors.verticalCenter: parent.verticalCenter
            width: 88; height: 92
            radius: 42
            line: 5
            lip: 8
            color: Theme.parchmentLight
            lipColor: Theme.parchmentEdge
            glossy: false

            Picture {
                anchors.centerIn: parent
                width: 40; height: 40
                source: control.selected ? "ui/check" : "ui/minus"
                color: control.selected ? Colors.CorrectDark : Theme.textSoft
            }
        }
    }
}
