import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "GainExpContent"; property Item lootList: lootSection.list }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: Theme.gapLarge

        LevelContainer { id: levelContainer; anchors.horizontalCenter: parent.horizontalCenter; width: lootSection.visible ? 320 : 440; height: width }
        Chip { id: expChip; anchors.horizontalCenter: parent.horizontalCenter; icon: "ui/sparkle"; iconColor: Theme.gold }
        LootShelf { id: lootSection; tallest: 720 }
    }
}
