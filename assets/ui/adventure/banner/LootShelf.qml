import QtQuick
import Tessal

// A panel of loot in rows of three, which scrolls once it is `tallest` high.
Panel {
    property alias list: list
    property real tallest: 1100

    width: parent.width
    height: Math.min(list.height + 2 * Theme.gapLarge + Theme.lip, tallest)
    look: "framed"

    // The frame is thicker at the foot, by its lip, and the last row keeps clear of it.
    ScrollView {
        anchors { fill: parent; topMargin: Theme.gapLarge; bottomMargin: Theme.gapLarge + Theme.lip }

        Grid { id: list; anchors.horizontalCenter: parent.horizontalCenter; columns: 3; spacing: Theme.gapSmall }
    }
}
