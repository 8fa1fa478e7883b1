import QtQuick
import Tessal

// Luminook's people, with the first quests standing in for the story's.
Item {
    Script {
        type: "LuminookManager"
        property string sinclairTakenQuest: "quest-getting-an-edge"
        property string sinclairRescuedQuest: "quest-your-reign-is-over"
        property string everyoneLeavesQuest: "quest-no-place-like-home"
        property string ashaarBailsQuest: "quest-your-reign-is-over"
        property string runaOutOfCageQuest: "quest-getting-an-edge"
    }

    Item { id: sinclairObj }
    Item { id: ashaarObj }
    Item { id: willowObj }
    Item {
        id: runaObj
        Skeleton { id: runaSkeleton; rig: "creatures/scout"; animation: "idle-defeat" }
    }
}
