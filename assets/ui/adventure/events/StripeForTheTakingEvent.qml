import QtQuick
import Tessal

EventCard {
    Script {
        type: "StripeForTheTakingEvent"
        property string defaultIllustration: "events/stripe-for-the-taking"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "pick", onClick: "PickFlower"}, {optionTag: "leave", onClick: "Leave"}]},
            {listTag: "win", options: [{optionTag: "win-complete", onClick: "Win"}]},
            {listTag: "lose", options: [{optionTag: "lose-complete", onClick: "Lose"}]}
        ]
    }
}
