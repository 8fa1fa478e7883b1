import QtQuick
import Tessal

EventCard {
    Script {
        type: "DreamSequenceEvent"
        property string defaultIllustration: "events/dream-sequence"
        property string wound: "blight"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "one", onClick: "GoToBadPanel bad-complete"}, {optionTag: "two", onClick: "GoToBadPanel bad-complete"}, {optionTag: "three", onClick: "GoToGoodPanel good-complete"}]},
            {listTag: "good-complete", options: [{optionTag: "heal", onClick: "GetHeal"}]},
            {listTag: "bad-complete", options: [{optionTag: "blight", onClick: "GetWound"}]}
        ]
    }
}
