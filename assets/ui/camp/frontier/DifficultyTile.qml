import QtQuick
import Tessal

// One of the frontier's three difficulties, with the medallions that a win there brings.
Tile {
    id: tile

    property string text
    property int medallions
    property string tone: "green"
    property string buttonId

    width: 270
    height: 270
    look: "parchment"

    Script { type: "RadioButton"; property string groupId: "frontier-difficulty"; property string buttonId: tile.buttonId }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
        spacing: Theme.gapSmall

        IconPlate {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "icon:crossed-swords"
            tone: tile.tone
            round: true
        }
        HeadingText { anchors.horizontalCenter: parent.horizontalCenter; text: tile.text; size: 44 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Repeater {
                model: tile.medallions
                Picture { width: 48; height: 48; source: "loot/medallion" }
            }
        }
    }
}
