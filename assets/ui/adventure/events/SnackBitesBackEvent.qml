import QtQuick
import Tessal

EventCard {
    Script {
        type: "SnackBitesBackEvent"
        property string defaultIllustration: "events/snack-bites-back"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "cook", onClick: "ChangePanel cook"}, {optionTag: "remove", onClick: "ChangePanel remove"}, {optionTag: "starve", onClick: "ChangePanel starve"}]},
            {listTag: "cook", options: [{optionTag: "heal", onClick: "Heal"}]},
            {listTag: "remove", options: [{optionTag: "hurt", onClick: "Hurt"}]},
            {listTag: "starve", options: [{optionTag: "leave", onClick: "SetNodeCompleteAndClose"}]}
        ]
    }
}
