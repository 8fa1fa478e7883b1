import QtQuick
import Tessal

TapArea {
    id: slot

    property int rarity
    readonly property var rarityColors: [Colors.cardCommon, Colors.cardUncommon, Colors.cardRare, Colors.cardEpic]

    width: baseCardView.width; height: baseCardView.height

    Script {
        type: "BoosterPackCard"
        property string heroCardBack: "cards/back"
        property var rarityNames: ["Common", "Uncommon", "Rare", "Epic"]
        property var sfxReveal: ["sfx/reveal-common", "sfx/reveal-uncommon", "sfx/reveal-rare", "sfx/reveal-epic"]
        property string sfxShow: "sfx/pack-show"
        property string sfxClick: "sfx/pack-click"
    }

    BaseCardView { id: baseCardView }
    // The rarity on a plate of its colour, which reads over the rays.
    Badge {
        id: rarityPlate
        anchors { top: parent.bottom; topMargin: 14; horizontalCenter: parent.horizontalCenter }
        height: 76
        color: slot.rarityColors[slot.rarity]
        label.size: Theme.bodySize
        opacity: 0
    }
}
