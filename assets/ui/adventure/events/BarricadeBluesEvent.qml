import QtQuick
import Tessal

EventCard {
    Script {
        type: "BarricadeBluesEvent"
        property string defaultIllustration: "events/barricade-blues"
        property string lumberData: "wood"
        property string omen: "valor"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "help", onClick: "ChangePanel help"}, {optionTag: "leave", onClick: "ChangePanel leave"}]},
            {listTag: "help", options: [{optionTag: "help-complete", onClick: "HelpComplete"}]},
            {listTag: "leave", options: [{optionTag: "leave-complete", onClick: "LeaveComplete"}]}
        ]
    }
}
