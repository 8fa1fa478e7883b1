import QtQuick
import Tessal

EventCard {
    Script {
        type: "GlassCannonEvent"
        property string defaultIllustration: "events/glass-cannon"
        property string fury: "fury"
        property string overexposed: "overexposed"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "potion", onClick: "SamplePotion"}, {optionTag: "leave", onClick: "SetNodeCompleteAndClose"}]}
        ]
    }
}
