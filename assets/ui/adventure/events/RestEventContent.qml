import QtQuick
import Tessal

EventCard {
    Script {
        type: "RestEventContent"
        property string defaultIllustration: "events/rest-stop"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "rest", onClick: "RestNode"}, {optionTag: "treasure", onClick: "Treasure"}]}
        ]
    }
}
