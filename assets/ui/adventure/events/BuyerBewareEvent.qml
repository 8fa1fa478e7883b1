import QtQuick
import Tessal

EventCard {
    Script {
        type: "BuyerBewareEvent"
        property string defaultIllustration: "events/buyer-beware"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "green", onClick: "Buy green"}, {optionTag: "blue", onClick: "Buy blue"}, {optionTag: "leave", onClick: "SetNodeCompleteAndClose"}]},
            {listTag: "green", options: [{optionTag: "green-complete", onClick: "GreenComplete"}]},
            {listTag: "blue", options: [{optionTag: "blue-complete", onClick: "SetNodeCompleteAndClose"}]}
        ]
    }
}
