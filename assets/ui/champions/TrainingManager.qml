import QtQuick
import Tessal

// A training session, over the whole screen. The home page's figure of the player stands left of the dummy, in front
// of this, and the ground of both is `groundY` from the top.
Item {
    id: session

    readonly property real groundY: 760

    Script {
        type: "TrainingManager"
        property string questionCardTemplate: "TrainingQuestionCard"
        property string bannerScreenTemplate: "BannerScreen"
        property string unitCompleteTemplate: "UnitCompleteMenu"
        property string goldData: "gold"
        property string goldSingleData: "gold"
        property string sfxStartTraining: "sfx/training-start"
        property string sfxEndTraining: "sfx/training-end"
        property string bgm: "music/training"
    }

    Backdrop { look: "forest" }
    // The scenery's feet line, half way down it, lies under the figures'. On a tall screen it grows to reach the foot.
    Picture {
        x: (session.width - width) / 2
        y: session.groundY - height / 2
        width: height * 0.9
        height: Math.max(2400, 2 * (session.height - session.groundY))
        source: "places/woods/scene"
    }

    TrainingDummy {
        id: dummy
        x: session.width / 2 + 250
        y: session.groundY
        figureScale: 1.05
        visible: false
    }

    TrainingStreakBar {
        id: streakBar
        x: (parent.width - width - Theme.gap - Theme.tapSize) / 2
        anchors { top: parent.top; topMargin: Theme.margin }
        width: Math.min(parent.width, Theme.contentWidth + 2 * Theme.margin) - 2 * Theme.margin - Theme.tapSize - Theme.gap
    }
    IconButton {
        id: endSessionButton
        anchors { left: streakBar.right; leftMargin: Theme.gap; top: streakBar.top; topMargin: 12 }
        icon: "ui/close"
        round: true
    }
    IconButton {
        id: spoofButton
        anchors { right: endSessionButton.right; top: endSessionButton.bottom; topMargin: Theme.gapSmall }
        icon: "ui/skip"
        round: true
    }

    Item {
        id: questionParent
        anchors { fill: parent; topMargin: session.groundY + Theme.gap }
        transformOrigin: Item.Top

        Item {
            id: questionCardParent
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: Theme.contentWidth; height: 360
        }
        Item {
            id: questionInputCg
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: questionManager.width; height: questionManager.height

            QuestionArea { id: questionManager; inBattle: false }
        }
    }

    Item {
        id: nextRoundCg
        anchors.fill: parent

        Dialog {
            id: nextRoundObj
            anchors { centerIn: undefined; horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: session.groundY + 100 }
            title: "Round Complete"
            tone: "gold"
            visible: false
            content: Column {
                spacing: Theme.gapLarge

                BodyText { width: parent.width; text: "The dummy is in pieces. Ready for another round?" }
                Button { id: nextRoundButton; anchors.horizontalCenter: parent.horizontalCenter; text: "Next Round" }
            }
        }
    }
}
