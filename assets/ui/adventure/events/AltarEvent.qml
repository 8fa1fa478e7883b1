import QtQuick
import Tessal

EventCard {
    Script {
        type: "AltarEvent"
        property string defaultIllustration: "events/altar"
        property var omens: ["valor", "fury", "vitality", "nourish"]
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "offering", onClick: "ChangePanel offering"}, {optionTag: "walk-away", onClick: "SetNodeCompleteAndClose"}]},
            {listTag: "offering", options: [{optionTag: "offering-complete", onClick: "GetOmen"}]}
        ]
    }
}
