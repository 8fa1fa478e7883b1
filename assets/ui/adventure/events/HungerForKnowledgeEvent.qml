import QtQuick
import Tessal

EventCard {
    Script {
        type: "HungerForKnowledgeEvent"
        property string defaultIllustration: "events/hunger-for-knowledge"
        property string omen: "nourish"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "trap", onClick: "ChangePanel trap"}, {optionTag: "retrieve", onClick: "ChangePanel retrieve"}]},
            {listTag: "trap", options: [{optionTag: "trap-complete", onClick: "TrapComplete"}]},
            {listTag: "retrieve", options: [{optionTag: "retrieve-complete", onClick: "RetrieveComplete"}]}
        ]
    }
}
