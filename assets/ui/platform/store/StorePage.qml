import QtQuick
import Tessal

// The Store page: the player's ludos over a grid of gear for sale.
Item {
    id: cg
    anchors.fill: parent

    Script { type: "StorePage"; property string tag: "Store" }

    ScrollView {
        anchors.fill: parent

        Column {
            width: cg.width
            topPadding: Theme.margin
            bottomPadding: Theme.margin
            spacing: Theme.gap

            Ribbon { anchors.horizontalCenter: parent.horizontalCenter; text: "Store"; tone: "gold" }
            Panel {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.contentWidth; height: 180
                look: "platform"

                IconPlate { id: ludoPlate; anchors { left: parent.left; leftMargin: parent.padding; verticalCenter: parent.verticalCenter } source: "loot/ludo"; tone: "gold"; iconColor: Theme.white; round: true }
                Column {
                    anchors { left: ludoPlate.right; leftMargin: Theme.gap; right: parent.right; rightMargin: parent.padding; verticalCenter: parent.verticalCenter }
                    CaptionText { text: "Your ludos"; color: Theme.textSoft }
                    HeadingText { id: ludosText; size: Theme.titleSize }
                }
            }
            HeadingText { anchors.horizontalCenter: parent.horizontalCenter; text: "Featured Gear" }
            DynamicGrid { id: featuredGearGrid; width: Theme.contentWidth; anchors.horizontalCenter: parent.horizontalCenter; targetSelectionWidth: 290; selectionAspectRatio: 1.45; spacing: Theme.gap }
            CaptionText { anchors.horizontalCenter: parent.horizontalCenter; width: Theme.contentWidth; color: Theme.textSoft; text: "Ludos come from the season pass as your hero levels up." }
        }
    }
    // Reaches under the menu bar, which hides while the confirmation is open.
    Item { id: menuParent; anchors { fill: parent; bottomMargin: -232 } }
}
