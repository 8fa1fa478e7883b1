import QtQuick
import Tessal

EventCard {
    Script {
        type: "AwakenASleepingGiantQuestEvent"
        property string questData: "quest-awaken-a-sleeping-giant"
        property string defaultIllustration: "events/awaken-a-sleeping-giant"
        property string cutscene: "AwakenASleepingGiantCutscene"
        property var optionsLists: [
            {listTag: "default", options: [{optionTag: "default", onClick: "StartCutscene"}]}
        ]
    }
}
