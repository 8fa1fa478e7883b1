import QtQuick
import Tessal

EventCard {
    Script {
        type: "RaccoonReturnEvent"
        property string defaultIllustration: "camp/riruriz"
        property string appleData: "apple"
        property int numApples: 3
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "get-reward", onClick: "GetReward"}]},
            {listTag: "still-hungry", options: [{optionTag: "bribe", onClick: "ChangePanel bribe"}, {optionTag: "walk-away", onClick: "StartClose"}]},
            {listTag: "bribe", options: [{optionTag: "bribe-complete", onClick: "Bribe"}]}
        ]
    }
}
