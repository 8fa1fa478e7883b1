import QtQuick
import Tessal

// A framed view of a place, with its name.
Panel {
    property alias picture: picture
    property alias caption: caption
    property alias hint: hint.text

    anchors.centerIn: parent
    width: parent.width; height: 980
    look: "framed"

    Picture { id: picture; anchors { fill: parent; margins: Theme.gapLarge; bottomMargin: 270 } mode: Picture.Cover; radius: Theme.radius }
    Rectangle { anchors.fill: picture; radius: Theme.radius; color: Theme.clear; border.color: Theme.ink; border.width: Theme.line }
    HeadingText { id: caption; anchors { top: picture.bottom; topMargin: Theme.gap; left: picture.left; right: picture.right } height: 110; size: Theme.titleSize; fit: true }
    BodyText { id: hint; anchors { top: caption.bottom; left: picture.left; right: picture.right } }
}
