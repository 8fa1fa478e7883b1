import QtQuick
import Tessal

EventCard {
    Script {
        type: "GrowingPainsQuestEvent"
        property string questData: "quest-growing-pains"
        property string defaultIllustration: "events/growing-pains"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "plant", onClick: "ChangePanel plant"}]},
            {listTag: "plant", options: [{optionTag: "leave", onClick: "CompleteQuest"}]}
        ]
    }
}
