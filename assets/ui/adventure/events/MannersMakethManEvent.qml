import QtQuick
import Tessal

EventCard {
    Script {
        type: "MannersMakethManEvent"
        property string defaultIllustration: "events/manners-maketh-man"
        property var enemies: ["snail", "bogwick"]
        property string omen: "valor"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "fight", onClick: "Fight"}, {optionTag: "leave", onClick: "ChangePanel leave"}]},
            {listTag: "leave", options: [{optionTag: "leave-complete", onClick: "Leave"}]}
        ]
    }
}
