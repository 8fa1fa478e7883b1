import QtQuick
import Tessal

EventCard {
    Script {
        type: "GiftOfGivingEvent"
        property string defaultIllustration: "events/gift-of-giving"
        property var mysteryBoxLoot: [
            {lootData: "apple", minQuantity: 2, maxQuantity: 5, dropRate: 0.6},
            {lootData: "skeleton-key", dropRate: 0.25},
            {lootData: "offering", dropRate: 0.25},
            {lootData: "herb", minQuantity: 2, maxQuantity: 4, dropRate: 0.5}
        ]
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "food", onClick: "TakeFood"}, {optionTag: "gold", onClick: "TakeGold"}, {optionTag: "box", onClick: "TakeBox"}]}
        ]
    }
}
