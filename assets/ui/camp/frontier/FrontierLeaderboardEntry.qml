import QtQuick
import QtQuick.Layouts
import Tessal

// One player on the frontier's board; a tap opens that player's card.
Tile {
    id: button

    width: parent ? parent.width : Theme.contentWidth
    height: 130
    look: "parchment"

    Script { type: "FrontierLeaderboardEntry" }

    RowLayout {
        anchors { fill: parent; leftMargin: 32; rightMargin: 32; bottomMargin: 8 }
        spacing: Theme.gap

        Label {
            id: placementText
            Layout.preferredWidth: 130
            size: Theme.headingSize
            bold: true
            color: Theme.textSoft
            align: Text.AlignLeft
        }
        Label {
            id: nickname
            Layout.fillWidth: true
            height: 60
            size: 42
            bold: true
            color: Theme.text
            align: Text.AlignLeft
            wrap: false
            fit: true
            minSize: 28
        }
        Label { id: medals; size: Theme.bodySize; bold: true; color: Theme.text }
        Picture { Layout.preferredWidth: 56; Layout.preferredHeight: 56; source: "loot/medallion" }
    }
}
