import QtQuick
import Tessal

EventCard {
    Script {
        type: "BarkingUpTheWrongTreeEvent"
        property string defaultIllustration: "events/barking-up-the-wrong-tree"
        property string enemy: "gnarling"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "fight", onClick: "Fight"}]}
        ]
    }
}
