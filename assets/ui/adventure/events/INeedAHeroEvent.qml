import QtQuick
import Tessal

EventCard {
    Script {
        type: "INeedAHeroEvent"
        property string defaultIllustration: "events/i-need-a-hero"
        property var enemies: ["pebblekin", "glowcap"]
        property string omen: "fury"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "rescue", onClick: "StartRescue"}, {optionTag: "run", onClick: "ChangePanel run"}]},
            {listTag: "battle", options: [{optionTag: "start-battle", onClick: "StartBattle"}]},
            {listTag: "run", options: [{optionTag: "run-complete", onClick: "SetNodeCompleteAndClose"}]}
        ]
    }
}
