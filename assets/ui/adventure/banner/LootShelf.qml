import QtQuick
import Tessal

// A panel of loot in rows of three, which scrolls once it is `tallest` high.
Panel {
    property alias list: list
    property real tallest: 1100

    width: parent.width
    height: Math.min(list.height + 2 * Theme.gapLarge - Theme.gapSmall, tallest)
    look: "framed"

    ScrollView {
        anchors { fill: parent; topMargin: Theme.gapLarge; bottomMargin: Theme.gapLarge - Theme.gapSmall }

        Grid { id: list; anchors.horizontalCenter: parent.horizontalCenter; columns: 3; spacing: Theme.gapSmall }
    }
}
