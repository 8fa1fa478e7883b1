import QtQuick
import Tessal

EventCard {
    Script {
        type: "ProsperitreeEvent"
        property string defaultIllustration: "events/prosperitree"
        property var enemies: ["timberking"]
        property string omen: "vitality"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "fight", onClick: "Fight"}, {optionTag: "leave", onClick: "SetNodeCompleteAndClose"}]}
        ]
    }
}
