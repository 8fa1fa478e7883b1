import QtQuick
import Tessal

Item {
    id: cg
    width: 700; height: 1300

    Script { type: "BoosterPack"; property string sfxBuyPack: "sfx/pack-buy" }

    Panel { anchors { fill: parent; topMargin: 60 } look: "wood" }
    Panel {
        id: niche
        x: 40; y: 110; width: 620; height: 820
        look: "dark"
        color: Theme.night

        Sunburst { anchors.centerIn: packImage; width: 600; opacity: 0.55 }
        Picture { id: packImage; anchors.horizontalCenter: parent.horizontalCenter; y: 70; width: 434; height: 630; rotation: -4 }
        OutlinedText { id: cardsCollected; y: 726; width: parent.width; height: 60; size: Theme.bodySize }
    }
    Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; width: 720; tone: "red" }
    Button { id: viewButton; x: 70; y: 958; width: 560; height: Theme.tapSize; text: "View Cards"; icon: "ui/eye"; tone: "parchment"; size: 44 }
    Button { id: buyButton; x: 70; y: 1100; width: 560; height: 150; icon: "loot/gold"; iconColor: Theme.white; iconSize: 92; size: 64 }
    TutorialArrow { id: tutorialArrow; direction: "Left"; x: 560; anchors.verticalCenter: buyButton.verticalCenter }
}
