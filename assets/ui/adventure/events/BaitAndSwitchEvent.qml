import QtQuick
import Tessal

EventCard {
    Script {
        type: "BaitAndSwitchEvent"
        property string defaultIllustration: "events/bait-and-switch"
        property var optionsLists: [
            {listTag: "bait", options: [{optionTag: "bait", onClick: "Bait"}]},
            {listTag: "close", options: [{optionTag: "close", onClick: "Retreat"}]}
        ]
    }
}
