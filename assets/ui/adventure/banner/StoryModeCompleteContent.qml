import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script {
        type: "StoryModeCompleteContent"
        property string titleText: "Story Complete"
        property var points: [frontier, collections, words]
        property string sfxCheer: "sfx/cheer"
        property string sfxFirework: "sfx/firework"
        property string sfxFirework2: "sfx/firework-low"
        property real fireworksDelay: 0.1
    }

    Firework { id: fireworks; x: 200; y: 110 }
    Firework { id: fireworksLower; x: parent.width - 200; y: 190; color: Theme.pink; reach: 220 }

    Panel {
        anchors.bottom: parent.bottom
        width: parent.width; height: column.height + 3 * Theme.gapLarge
        look: "framed"

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 3 * Theme.gapLarge
            spacing: Theme.gap

            HeadingText { id: mainText; width: parent.width; text: "Ombervale is awake, thanks to you. There is more to do!" }
            ListRow { id: frontier; icon: "ui/flag"; tone: "red"; text: "Hold the frontier"; detail: "Climb its leaderboard" }
            ListRow { id: collections; icon: "ui/leaf"; tone: "green"; text: "Fill your camp"; detail: "Find every card and creature" }
            ListRow { id: words; icon: "ui/star"; tone: "gold"; text: "Keep learning"; detail: "Every battle brings new words" }
        }
    }
}
