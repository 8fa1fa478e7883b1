import QtQuick
import Tessal

EventCard {
    Script {
        type: "MistakenIdentityEvent"
        property string defaultIllustration: "events/mistaken-identity"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "bribe", onClick: "ChangePanel bribe"}, {optionTag: "fight", onClick: "ChangePanel fight"}, {optionTag: "plead", onClick: "ChangePanel plead"}]},
            {listTag: "bribe", options: [{optionTag: "bribe-complete", onClick: "Bribe"}]},
            {listTag: "fight", options: [{optionTag: "fight-complete", onClick: "Fight"}]},
            {listTag: "plead", options: [{optionTag: "plead-complete", onClick: "Plead"}]}
        ]
    }
}
