import QtQuick
import Tessal

// One portrait of a conversation. The right one is mirrored, so that the two face each other.
Item {
    id: view

    property bool flipped: false

    width: 460; height: 560
    transformOrigin: Item.Bottom

    Script { type: "SpeakerView" }

    Picture {
        id: avatar
        anchors.bottom: parent.bottom
        width: parent.width; height: parent.width
        mode: Picture.Fit
        mirror: view.flipped
        opacity: 0
    }
    Item {
        id: namePlate
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -36 }
        width: 320; height: 86

        Ribbon { anchors.fill: parent; tone: view.flipped ? "teal" : "gold" }
        OutlinedText { id: nameText; anchors.fill: parent; anchors.margins: 12; size: Theme.bodySize; fit: true }
    }
}
