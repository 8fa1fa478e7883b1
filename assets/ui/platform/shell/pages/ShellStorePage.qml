import QtQuick
import Tessal

Item {
    id: cg
    anchors.fill: parent

    Script { type: "StoreSummaryPage"; property string tag: "Store" }

    Column {
        anchors { top: parent.top; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
        spacing: Theme.gap

        HeadingText { width: parent.width; size: Theme.titleSize; text: "Store" }
        Panel {
            width: parent.width
            height: storeColumn.height + 2 * padding
            look: "platform"

            Column {
                id: storeColumn
                x: parent.padding; y: parent.padding
                width: parent.width - 2 * parent.padding
                spacing: Theme.gap

                IconPlate { anchors.horizontalCenter: parent.horizontalCenter; source: "loot/ludo"; tone: "gold"; iconColor: Theme.white }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gapSmall
                    HeadingText { id: ludosText; size: Theme.displaySize }
                    HeadingText { anchors.baseline: ludosText.baseline; text: "ludos"; color: Theme.textSoft }
                }
                BodyText { id: gearText; width: parent.width; color: Theme.textSoft }
                BodyText { width: parent.width; text: "Ludos come from training and the season pass, and buy gear for your hero." }
            }
        }
    }
}
