import QtQuick
import Tessal

EventCard {
    Script {
        type: "InMemoriamQuestEvent"
        property string questData: "quest-in-memoriam"
        property string defaultIllustration: "events/in-memoriam"
        property var optionsLists: [
            {listTag: "start", options: [{optionTag: "ritual", onClick: "ChangePanel ritual"}]},
            {listTag: "ritual", options: [{optionTag: "leave", onClick: "CompleteQuest"}]}
        ]
    }
}
