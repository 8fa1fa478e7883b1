import QtQuick
import Tessal

EventCard {
    Script {
        type: "SearchPartyQuestEvent"
        property string questData: "quest-search-party"
        property string defaultIllustration: "events/search-party"
        property var optionsLists: [
            {listTag: "default", options: [{optionTag: "default", onClick: "CompleteQuest"}]}
        ]
    }
}
