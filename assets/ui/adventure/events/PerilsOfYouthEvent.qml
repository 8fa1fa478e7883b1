import QtQuick
import Tessal

EventCard {
    Script {
        type: "PerilsOfYouthEvent"
        property string defaultIllustration: "events/perils-of-youth"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "give", onClick: "ChangePanel give"}, {optionTag: "pretend", onClick: "ChangePanel pretend"}, {optionTag: "rob", onClick: "ChangePanel rob"}]},
            {listTag: "give", options: [{optionTag: "give-complete", onClick: "GiveGold"}]},
            {listTag: "pretend", options: [{optionTag: "pretend-complete", onClick: "Pretend"}]},
            {listTag: "rob", options: [{optionTag: "rob-complete", onClick: "Rob"}]}
        ]
    }
}
