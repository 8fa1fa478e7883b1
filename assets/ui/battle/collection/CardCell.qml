import QtQuick
import Tessal

// A place in a CardGrid: a card as large as fits, over a strip for its controls.
Item {
    id: cell

    readonly property alias card: card
    readonly property alias cardButton: cardButton
    readonly property alias strip: strip

    width: parent?.cellWidth ?? 380
    height: parent?.cellHeight ?? 660

    TapArea {
        id: cardButton
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: strip.top }

        // Its cost and its banner stand out beyond its edges.
        BaseCardView {
            id: card
            anchors { centerIn: parent; verticalCenterOffset: 6 }
            scale: Math.min(cardButton.width / (width + 40), cardButton.height / (height + 30))
        }
    }
    Item { id: strip; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: Math.min(cell.width, 400); height: Theme.tapSize }
}
