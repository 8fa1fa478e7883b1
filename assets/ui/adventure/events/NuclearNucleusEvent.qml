import QtQuick
import Tessal

EventCard {
    Script {
        type: "NuclearNucleusEvent"
        property string defaultIllustration: "events/nuclear-nucleus"
        property var enemies: ["vaporwave"]
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "fight", onClick: "Fight"}]}
        ]
    }
}
