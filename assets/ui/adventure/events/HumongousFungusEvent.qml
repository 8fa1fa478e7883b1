import QtQuick
import Tessal

EventCard {
    Script {
        type: "HumongousFungusEvent"
        property string defaultIllustration: "events/humongous-fungus"
        property string blightData: "blight"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "rest", onClick: "Rest"}, {optionTag: "sleep", onClick: "Sleep"}]},
            {listTag: "rest", options: [{optionTag: "rest-complete", onClick: "RestComplete"}]},
            {listTag: "sleep", options: [{optionTag: "sleep-complete", onClick: "SleepComplete"}]}
        ]
    }
}
