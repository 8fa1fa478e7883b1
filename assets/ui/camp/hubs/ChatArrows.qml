import QtQuick
import Tessal

// Arrows at the edges of a hub that point at a speech bubble off the screen, on a disc that stands out from the scenery
// behind. A shown arrow is drawn over whoever stands under it, and takes the taps on it; a hidden one lets them through.
Item {
    anchors.fill: parent

    Item {
        id: chatArrowLeft
        Scene.tag: "ChatArrowLeft"
        Scene.blocksInput: false
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.gap }
        width: 110; height: 110
        opacity: 0
        Badge { anchors.fill: parent; tone: "orange"; icon: "ui/back" }
        Blocker { anchors.fill: parent }
    }
    Item {
        id: chatArrowRight
        Scene.tag: "ChatArrowRight"
        Scene.blocksInput: false
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.gap }
        width: 110; height: 110
        opacity: 0
        Badge { anchors.fill: parent; tone: "orange"; icon: "ui/next" }
        Blocker { anchors.fill: parent }
    }
}
