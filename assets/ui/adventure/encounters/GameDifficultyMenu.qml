import QtQuick
import Tessal

// Casual or standard: how hard the enemies hit.
Item {
    id: cg

    property bool casual

    anchors.fill: parent

    Script { type: "GameDifficultyMenu" }

    Scrim {}
    Dialog {
        title: "Difficulty"
        content: Column {
            spacing: Theme.gapLarge

            BodyText { width: parent.width; text: "Choose how hard the battles of your adventure are. You can change this at any time from the map." }
            Button {
                id: casualButton
                anchors.horizontalCenter: parent.horizontalCenter
                width: 640
                tone: cg.casual ? "green" : "wood"
                icon: cg.casual ? "ui/check" : ""
                text: "Casual"
            }
            CaptionText { width: parent.width; text: "Battles are gentler, for learning at your own pace." }
            Button {
                id: standardButton
                anchors.horizontalCenter: parent.horizontalCenter
                width: 640
                tone: cg.casual ? "wood" : "green"
                icon: cg.casual ? "" : "ui/check"
                text: "Standard"
            }
            CaptionText { width: parent.width; text: "The adventure as it was meant to be played." }
        }
    }
}
