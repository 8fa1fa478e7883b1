import QtQuick
import Tessal

EventCard {
    Script {
        type: "KindredSpiritsQuestEvent"
        property string questData: "quest-kindred-spirits"
        property string defaultIllustration: "events/kindred-spirits"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "willow", onClick: "ChangePanel willow"}]},
            {listTag: "willow", options: [{optionTag: "leave", onClick: "CompleteQuest"}]}
        ]
    }
}
