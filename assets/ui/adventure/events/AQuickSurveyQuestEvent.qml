import QtQuick
import Tessal

EventCard {
    Script {
        type: "AQuickSurveyQuestEvent"
        property string questData: "quest-a-quick-survey"
        property string defaultIllustration: "events/a-quick-survey"
        property var optionsLists: [
            {listTag: "default", options: [{optionTag: "default", onClick: "CompleteQuest"}]}
        ]
    }
}
