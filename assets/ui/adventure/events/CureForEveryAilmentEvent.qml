import QtQuick
import Tessal

EventCard {
    Script {
        type: "CureForEveryAilmentEvent"
        property string defaultIllustration: "events/cure-for-every-ailment"
        property string valorOmen: "valor"
        property string furyOmen: "fury"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "elixir", onClick: "BuyElixir"}, {optionTag: "tonic", onClick: "BuyTonic"}, {optionTag: "leave", onClick: "SetNodeCompleteAndClose"}]}
        ]
    }
}
