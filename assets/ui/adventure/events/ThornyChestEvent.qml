import QtQuick
import Tessal

EventCard {
    Script {
        type: "ThornyChestEvent"
        property string defaultIllustration: "events/thorny-chest"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "clear-chest", onClick: "OpenChest"}, {optionTag: "leave", onClick: "Leave"}]}
        ]
    }
}
