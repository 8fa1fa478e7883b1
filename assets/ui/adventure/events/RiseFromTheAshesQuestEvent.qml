import QtQuick
import Tessal

EventCard {
    Script {
        type: "RiseFromTheAshesQuestEvent"
        property string questData: "quest-rise-from-the-ashes"
        property string defaultIllustration: "events/rise-from-the-ashes"
        property var optionsLists: [
            {listTag: "default", options: [{optionTag: "default", onClick: "ChangePanel second"}]},
            {listTag: "second", options: [{optionTag: "leave", onClick: "CompleteQuest"}]}
        ]
    }
}
