import QtQuick
import Tessal

EventCard {
    Script {
        type: "OutLikeALightQuestEvent"
        property string questData: "quest-out-like-a-light"
        property string defaultIllustration: "events/out-like-a-light"
        property var optionsLists: [
            {listTag: "default", options: [{optionTag: "default", onClick: "CompleteQuest"}]}
        ]
    }
}
