import QtQuick
import Tessal

EventCard {
    Script {
        type: "ForkInTheRoadEvent"
        property string defaultIllustration: "events/fork-in-the-road"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "eat", onClick: "Eat"}, {optionTag: "sell", onClick: "Sell"}]}
        ]
    }
}
