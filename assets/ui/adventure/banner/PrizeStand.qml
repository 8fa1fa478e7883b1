import QtQuick
import Tessal

// A picture in front of turning rays, with its name below.
Item {
    property alias rays: rays
    property alias picture: picture
    property alias caption: caption

    anchors.fill: parent

    Rays { id: rays; anchors.centerIn: picture; width: 1000 }
    Picture { id: picture; anchors.centerIn: parent; anchors.verticalCenterOffset: -60; width: 560; height: 620 }
    OutlinedText { id: caption; anchors { top: picture.bottom; topMargin: Theme.gapLarge } width: parent.width; height: 110; size: Theme.titleSize; fit: true }
}
