import QtQuick
import Tessal

// Riruriz in the camp's World. Its position is his feet.
Item {
    id: raccoon

    property Item menuParent

    Script {
        type: "RaccoonController"
        property Item menuParent: raccoon.menuParent
        property string chatBubbleIcon: "loot/apple"
        property real chatBubbleSize: 1.1
        property var cosmeticLoot: ["headgear-16", "armor-16", "offhand-17"]
        property var collectablesLoot: ["frog", "duck", "lamb"]
        property var materialsLoot: [
            {lootData: "wood", maxQuantity: 8, dropRate: 0.8},
            {lootData: "ore", maxQuantity: 6, dropRate: 0.6},
            {lootData: "herb", maxQuantity: 4, dropRate: 0.4},
            {lootData: "feather", maxQuantity: 3, dropRate: 0.3},
            {lootData: "gold", maxQuantity: 60, dropRate: 0.5}
        ]
    }

    Skeleton { id: skeletonAnimation; rig: "animals/raccoon"; scale: 0.85 }
    TapArea { id: button; x: -190; y: -330; width: 380; height: 350 }
    ChatBubble { id: chatBubble; x: 90; y: -320 }
}
