import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "StarPassLevelUpContent"; property string sfxLevelUp: "sfx/level-up"; property string sfxGotItem: "sfx/loot" }

    Sunburst { anchors.centerIn: parent; width: 1200; height: width; color: Theme.gold }
    Row {
        anchors.centerIn: parent
        spacing: 2 * Theme.gapLarge

        StarPassReward { id: freeReward; width: 380; height: 380 }
        StarPassReward { id: premiumReward; width: 380; height: 380 }
    }
}
