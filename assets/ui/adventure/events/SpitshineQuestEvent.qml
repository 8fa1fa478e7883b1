import QtQuick
import Tessal

EventCard {
    Script {
        type: "SpitshineQuestEvent"
        property string questData: "quest-spitshine"
        property string defaultIllustration: "events/spitshine"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "feed", onClick: "ChangePanel feed"}]},
            {listTag: "feed", options: [{optionTag: "leave", onClick: "CompleteQuest"}]}
        ]
    }
}
