import QtQuick
import Tessal

EventCard {
    Script {
        type: "RoyalEntranceEvent"
        property string defaultIllustration: "events/royal-entrance"
        property var enemies: ["jelly"]
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "battle", onClick: "Battle"}]}
        ]
    }
}
