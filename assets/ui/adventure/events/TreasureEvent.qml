import QtQuick
import Tessal

EventCard {
    Script {
        type: "TreasureEvent"
        property string defaultIllustration: "events/treasure-rare"
        property var illustrations: ["events/treasure-common", "events/treasure-uncommon", "events/treasure-rare", "events/treasure-epic"]
        property string unlockSound: "sfx/unlock"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "skeleton-key", onClick: "UseKey"}, {optionTag: "break-open", onClick: "BreakLock"}]},
            {listTag: "fail", options: [{optionTag: "blame-yourself", onClick: "Blame"}, {optionTag: "blame-chest", onClick: "Blame"}]}
        ]
    }
}
