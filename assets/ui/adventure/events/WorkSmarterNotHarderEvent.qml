import QtQuick
import Tessal

EventCard {
    Script {
        type: "WorkSmarterNotHarderEvent"
        property string defaultIllustration: "events/work-smarter-not-harder"
        property string woodData: "wood"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "climb", onClick: "StartClimbing"}, {optionTag: "chop", onClick: "ChangePanel chop"}]},
            {listTag: "climb-1", options: [{optionTag: "climb-1", onClick: "ClimbOne"}, {optionTag: "climb-down", onClick: "SetNodeCompleteAndClose"}]},
            {listTag: "climb-2", options: [{optionTag: "climb-2", onClick: "ClimbTwo"}, {optionTag: "climb-down", onClick: "SetNodeCompleteAndClose"}]},
            {listTag: "climb-3", options: [{optionTag: "climb-3", onClick: "ChangePanel climb-4"}, {optionTag: "climb-down", onClick: "SetNodeCompleteAndClose"}]},
            {listTag: "climb-4", options: [{optionTag: "climb-4", onClick: "ClimbComplete"}]},
            {listTag: "chop", options: [{optionTag: "chop-complete", onClick: "ChopComplete"}]}
        ]
    }
}
