import QtQuick
import Tessal

// A frontier's battles and its leaderboard. The content waits behind a spinner until the board has loaded or failed.
Page {
    id: page
    look: "forest"
    title: "The Frontier"

    Script {
        type: "FrontierMenu"
        property string sfxBattleStart: "sfx/battle-start"
        property Item contentCg: scrollRect
        property Item closeButton: page.backButton
    }

    ScrollView {
        id: scrollRect
        anchors { fill: page.body; topMargin: Theme.gap }

        Column {
            width: scrollRect.width
            spacing: Theme.gapLarge
            topPadding: Theme.gap
            bottomPadding: Theme.gapLarge

            Panel {
                id: choice
                width: parent.width
                height: choiceColumn.height + 2 * padding
                look: "parchment"

                Column {
                    id: choiceColumn
                    x: choice.padding
                    y: choice.padding
                    width: choice.width - 2 * choice.padding
                    spacing: Theme.gap

                    HeadingText { width: parent.width; text: "Choose your challenge" }
                    CaptionText { width: parent.width; text: "Win to earn medallions. The more you hold, the likelier a champion or a boss rides out to meet you." }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.gap

                        DifficultyTile { id: normalToggle; text: "Normal"; medallions: 1; tone: "green"; buttonId: "normal" }
                        DifficultyTile { id: toughToggle; text: "Tough"; medallions: 2; tone: "orange"; buttonId: "tough" }
                        DifficultyTile { id: deadlyToggle; text: "Deadly"; medallions: 3; tone: "red"; buttonId: "deadly" }
                    }
                    Button {
                        id: startButton
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 560
                        text: "Start Battle"
                        icon: "icon:crossed-swords"
                        tone: "red"
                    }
                }
            }
            FrontierLeaderboard { id: leaderboard; width: parent.width }
        }
    }
    Spinner { id: loadingSpinner; anchors.centerIn: page.body; visible: false }
}
