import QtQuick
import Tessal

EventCard {
    Script {
        type: "HowlingAtTheMoonEvent"
        property string defaultIllustration: "events/howling-at-the-moon"
        property string valorOmen: "valor"
        property string furyOmen: "fury"
        property string exposeOmen: "exposed"
        property string materialsData: "bindings"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "improve", onClick: "ImproveStart"}, {optionTag: "burn", onClick: "BurnStart"}, {optionTag: "steal", onClick: "StealStart"}]},
            {listTag: "improve", options: [{optionTag: "improve-complete", onClick: "ImproveComplete"}]},
            {listTag: "burn", options: [{optionTag: "burn-complete", onClick: "BurnComplete"}]},
            {listTag: "steal", options: [{optionTag: "steal-complete", onClick: "StealComplete"}]}
        ]
    }
}
