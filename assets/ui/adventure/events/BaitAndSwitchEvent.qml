import QtQuick
import Tessal

EventCard {
    Script {
        type: "BaitAndSwitchEvent"
        property string questData: "quest-bait-and-switch"
        property string defaultIllustration: "events/bait-and-switch"
        property var optionsLists: [
            {listTag: "bait", options: [{optionTag: "bait", onClick: "Bait"}]},
            {listTag: "close", options: [{optionTag: "close", onClick: "Retreat"}]}
        ]
    }
}
