import QtQuick
import Tessal

EventCard {
    Script {
        type: "CarryingAnAxeEvent"
        property string defaultIllustration: "events/carrying-an-axe"
        property var enemies: ["scout", "scout", "scout"]
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "hire", onClick: "ChangePanel hire"}, {optionTag: "fight", onClick: "Fight"}]},
            {listTag: "hire", options: [{optionTag: "hire-complete", onClick: "Hire"}]}
        ]
    }
}
