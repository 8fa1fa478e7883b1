import QtQuick
import Tessal

EventCard {
    Script {
        type: "SomebodysWatchingMeEvent"
        property string defaultIllustration: "events/somebodys-watching-me"
        property var enemies: ["bramble-raider", "thistlejack"]
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "fight", onClick: "Fight"}]}
        ]
    }
}
