import QtQuick
import Tessal

// The adventure on Home: its progress, and the ways into it and into training.
Column {
    id: dashboard

    width: Theme.contentWidth
    spacing: Theme.gap

    Script {
        type: "StoryDashboardContent"
        property string storyGameData: "ombervale"
        property string frontierMedalData: "medallion"
        property var levelRewardsButton: heroLevelWidget.tapArea
    }

    Panel {
        id: gameCard
        width: parent.width
        height: 470
        look: "platform"
        clip: true

        Picture {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.line }
            height: 300
            source: "places/woods/scene"
            mode: Picture.Cover
            radius: Theme.radius
        }
        Picture { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 } width: 620; height: 220; source: "title/ombervale" }
        Button {
            id: playButton
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            width: 640; height: 150
            size: Theme.headingSize
            icon: "ui/play"
            text: "Play"
        }
    }
    ProgressBarWidget { id: heroLevelWidget; width: parent.width; gaugeColor: Theme.green; tapArea.interactable: true; subTitleColor: Theme.linkText }
    ProgressBarWidget { id: activeQuestWidget; width: parent.width; gaugeColor: Theme.orange }
    Panel {
        id: noQuestWidget
        width: parent.width
        height: 160
        look: "platform"
        BodyText { anchors.centerIn: parent; width: parent.width - 2 * parent.padding; text: "No quest under way. Visit the camp to find one." ; color: Theme.textSoft }
    }
    IconCountWidget { id: frontierWidget; width: parent.width }
    Row {
        spacing: Theme.gapSmall + 4
        RadialWidget { id: questsCompleted; ringColor: Theme.orange }
        RadialWidget { id: recipesCrafted; ringColor: Theme.teal }
        RadialWidget { id: cosmeticsCollected; ringColor: Theme.purple }
        RadialWidget { id: invasionsComplete; ringColor: Theme.red }
    }
    Panel {
        width: parent.width
        height: 200
        look: "platform"

        IconPlate { id: trainingPlate; anchors { left: parent.left; leftMargin: parent.padding; verticalCenter: parent.verticalCenter } source: "icon:crossed-swords"; tone: "red" }
        Column {
            anchors { left: trainingPlate.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            HeadingText { text: "Training"; align: Text.AlignLeft }
            BodyText { id: trainingSubheading; color: Theme.textSoft; align: Text.AlignLeft }
        }
        Button {
            id: trainingButton
            anchors { right: parent.right; rightMargin: parent.padding; verticalCenter: parent.verticalCenter }
            width: 300; height: 130
            tone: "red"
            text: "Train"
        }
    }
    Panel {
        width: parent.width
        height: 200
        look: "platform"

        IconPlate { id: referralPlate; anchors { left: parent.left; leftMargin: parent.padding; verticalCenter: parent.verticalCenter } source: "ui/share"; tone: "teal" }
        Column {
            anchors { left: referralPlate.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            HeadingText { text: "Friends"; align: Text.AlignLeft }
            BodyText { color: Theme.textSoft; align: Text.AlignLeft; text: "Invite them, earn gear" }
        }
        Button {
            id: referralButton
            anchors { right: parent.right; rightMargin: parent.padding; verticalCenter: parent.verticalCenter }
            width: 300; height: 130
            tone: "teal"
            text: "Invite"
            NotificationBubble { anchors { right: parent.right; top: parent.top; margins: -Theme.gapSmall } }
        }
    }
    ListRow { id: feedbackButton; look: "platform"; icon: "icon:talk"; tone: "teal"; text: "Send Feedback"; detail: "Tell us what you think"; arrow: true }
    Item { width: 1; height: Theme.gap }
}
