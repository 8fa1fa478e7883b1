import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "StarPassLevelUpContent"; property string sfxLevelUp: "sfx/level-up"; property string sfxGotItem: "sfx/loot" }

    Sunburst { anchors.centerIn: parent; width: 1200; height: width; color: Theme.gold }
    Row {
        anchors.centerIn: parent
        spacing: 2 * Theme.gapLarge

        Column {
            spacing: Theme.gapLarge
            StarPassReward { id: freeReward; width: 380; height: 380 }
            Label { id: freeRewardName; width: 380; height: 110; size: Theme.bodySize; bold: true; color: Theme.textLight; outline: 6; outlineColor: Theme.ink; fit: true }
        }
        Column {
            spacing: Theme.gapLarge
            StarPassReward { id: premiumReward; width: 380; height: 380 }
            Label { id: premiumRewardName; width: 380; height: 110; size: Theme.bodySize; bold: true; color: Theme.textLight; outline: 6; outlineColor: Theme.ink; fit: true }
        }
    }
    CaptionText {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: parent.width - 2 * Theme.gapLarge
        color: Theme.textLight
        text: "Your season pass rewards for reaching this level"
    }
}
