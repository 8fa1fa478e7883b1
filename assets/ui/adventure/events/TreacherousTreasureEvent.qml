import QtQuick
import Tessal

EventCard {
    Script {
        type: "TreacherousTreasureEvent"
        property string defaultIllustration: "events/treacherous-treasure"
        property var enemies: ["fortune"]
        property string skeletonKey: "skeleton-key"
        property string goldData: "gold"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "fight", onClick: "Fight"}, {optionTag: "stand-still", onClick: "ChangePanel stand-still"}, {optionTag: "open", onClick: "ChangePanel open"}]},
            {listTag: "open", options: [{optionTag: "open-complete", onClick: "OpenIt"}]},
            {listTag: "stand-still", options: [{optionTag: "stand-still-complete", onClick: "StandStill"}]}
        ]
    }
}
