import QtQuick
import Tessal

EventCard {
    Script {
        type: "FungiFiestaEvent"
        property string defaultIllustration: "events/fungi-fiesta"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "stomp", onClick: "Stomp"}, {optionTag: "eat", onClick: "ChangePanel eat"}, {optionTag: "dance", onClick: "ChangePanel dance"}]},
            {listTag: "stomp", options: [{optionTag: "stomp-complete", onClick: "SetNodeCompleteAndClose"}]},
            {listTag: "eat", options: [{optionTag: "eat-complete", onClick: "Eat"}]},
            {listTag: "dance", options: [{optionTag: "dance-complete", onClick: "Dance"}]}
        ]
    }
}
