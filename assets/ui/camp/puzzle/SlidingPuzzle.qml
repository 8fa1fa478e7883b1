import QtQuick
import Tessal

// Slide the tiles into the gap until the picture is whole.
Item {
    anchors.fill: parent

    Script {
        type: "SlidingPuzzle"
        property string testSprite: "camp/puzzle"
        property string slidingTileTemplate: "SlidingTile"
        property real tileMargin: 10
    }

    Scrim {}
    Dialog {
        id: dialog
        title: "Sliding Puzzle"
        content: Column {
            spacing: Theme.gap
            CaptionText { width: parent.width; text: "Tap a tile beside the gap to slide it in." }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: slidingTileParent.width + 2 * Theme.line
                height: width
                radius: Theme.radiusSmall
                color: Theme.woodDark
                border { width: Theme.line; color: Theme.ink }

                Item { id: slidingTileParent; anchors.centerIn: parent; width: 760; height: 760 }
            }
        }
    }
}
