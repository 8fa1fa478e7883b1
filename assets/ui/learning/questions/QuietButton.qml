import QtQuick
import Tessal

// A small round button that keeps out of a text's way. It takes taps well beyond its disc.
TapArea {
    id: button

    property alias icon: picture.source
    property color color: Theme.woodLight

    implicitWidth: Theme.tapSize
    implicitHeight: Theme.tapSize

    Rectangle {
        anchors.centerIn: parent
        width: 92; height: width
        radius: width / 2
        scale: button.pressed && button.interactable ? 0.9 : 1
        color: Theme.alpha(button.color, 0.2)

        Picture { id: picture; anchors { fill: parent; margins: 20 } color: Theme.shade(button.color) }
    }
}
