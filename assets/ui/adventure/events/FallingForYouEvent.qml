import QtQuick
import Tessal

EventCard {
    Script {
        type: "FallingForYouEvent"
        property string defaultIllustration: "events/falling-for-you"
        property string confusionData: "confusion"
        property string jaggedBarbsData: "jagged-barbs"
        property var enemies: ["boar"]
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "limp", onClick: "ChangePanel limp"}, {optionTag: "reach-out", onClick: "ReachOut"}, {optionTag: "scream", onClick: "ChangePanel scream"}]},
            {listTag: "limp", options: [{optionTag: "limp-complete", onClick: "LimpComplete"}]},
            {listTag: "reach-out", options: [{optionTag: "reach-out-complete", onClick: "ReachOutComplete"}]},
            {listTag: "scream", options: [{optionTag: "scream-complete", onClick: "ScreamComplete"}]}
        ]
    }
}
