import QtQuick
import Tessal

// One collectable of a collection's menu: its picture while owned, a lock while not, and a tick while it is shown.
Tile {
    id: button

    property bool locked

    width: 260
    height: 320
    look: "parchment"
    selected: selectedImage.visible

    Script { type: "Collectable"; property Item cg: button }

    Picture {
        id: image
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        width: 200; height: 200
        mode: Picture.Fit
    }
    IconPlate {
        visible: button.locked
        anchors.centerIn: image
        source: "ui/lock"
        tone: "grey"
    }
    Label {
        id: nameText
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16; bottomMargin: 28 }
        height: 70
        size: Theme.captionSize
        bold: true
        color: button.locked ? Theme.textSoft : Theme.text
        fit: true
        minSize: 24
    }
    Badge {
        id: selectedImage
        visible: false
        anchors { right: parent.right; top: parent.top; margins: -10 }
        icon: "ui/check"
        tone: "green"
    }
}
