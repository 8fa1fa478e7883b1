import QtQuick
import Tessal

EventCard {
    Script {
        type: "ThisEndsHereQuestEvent"
        property string questData: "quest-this-ends-here"
        property string defaultIllustration: "events/this-ends-here"
        property var optionsLists: [
            {listTag: "default", options: [{optionTag: "default", onClick: "CompleteQuest"}]}
        ]
    }
}
