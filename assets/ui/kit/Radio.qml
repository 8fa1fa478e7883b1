import QtQuick
import Tessal

// The look of one choice among several, or of a tick box when `square`. Its owner sets `selected`.
TapArea {
    id: control
    Texts.inside: true

    property bool selected
    property bool square
    property alias text: label.text
    readonly property alias label: label

    implicitWidth: label.text === "" ? Theme.tapSize : 600
    implicitHeight: Theme.tapSize

    Rectangle {
        id: box
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        width: 76; height: 76
        radius: control.square ? 20 : 38
        color: control.selected ? Theme.green : Theme.white
        border { width: 5; color: Theme.ink }
        opacity: control.interactable || control.selected ? 1 : 0.5

        Picture {
            visible: control.selected
            anchors { fill: parent; margins: 15 }
            source: control.square ? "ui/check" : "ui/dot"
        }
    }
    BodyText {
        id: label
        anchors { fill: parent; leftMargin: Theme.tapSize + 4 }
        align: Text.AlignLeft
        fit: true
        opacity: box.opacity
    }
}
