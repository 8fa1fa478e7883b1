import QtQuick
import Tessal

EventCard {
    Script {
        type: "WinnerTakesAllEvent"
        property string defaultIllustration: "events/winner-takes-all"
        property string valorOmen: "valor"
        property string confusionData: "confusion"
        property string goldData: "gold"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "aid", onClick: "AidStart"}, {optionTag: "intimidate", onClick: "IntimidateStart"}]},
            {listTag: "aid", options: [{optionTag: "aid-complete", onClick: "AidComplete"}]},
            {listTag: "intimidate", options: [{optionTag: "intimidate-complete", onClick: "IntimidateComplete"}]}
        ]
    }
}
