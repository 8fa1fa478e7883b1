import QtQuick
import Tessal

// One quest: just started, in the log, or finished and waiting for its rewards.
Item {
    anchors.fill: parent

    Script {
        type: "QuestMenu"
        property string sfxOpenNew: "sfx/open"
        property string sfxOpenComplete: "sfx/open"
        property string sfxCloseNew: "sfx/next"
        property string sfxBadge: "sfx/cheer"
    }

    Scrim { id: backgroundCg }
    Item {
        id: menuCg
        anchors.centerIn: parent
        width: 940; height: 1320

        Dialog {
            id: questMenuObj
            anchors.fill: parent
            title: "Quest"
            tone: "gold"

            // The badge's rays shine on the parchment, inside the frame.
            Item {
                anchors { fill: parent; margins: 27 }
                z: 1
                clip: true

                Rays {
                    id: rays
                    x: badgeImage.x + badgeImage.width / 2 - parent.x - width / 2
                    y: badgeImage.y + badgeImage.height / 2 - parent.y - height / 2
                    width: 420
                }
            }
            Picture {
                id: badgeImage
                anchors { right: parent.right; top: parent.top; topMargin: 200; rightMargin: 90 }
                z: 2
                width: 170; height: 170
                source: "ui/check"
                color: Theme.green
                outline: 8
                outlineColor: Theme.ink
            }
            Column {
                anchors { fill: questMenuObj.body; topMargin: 40 }
                spacing: Theme.gap

                Item {
                    width: parent.width; height: 300

                    IconPlate { id: avatarPlate; anchors.centerIn: parent; width: 300; height: 300; round: true; tone: "parchment" }
                    Picture { id: avatar; anchors.fill: avatarPlate; anchors.margins: 10; mode: Picture.Fit }
                }
                HeadingText { id: title; width: parent.width }
                BodyText { id: description; width: parent.width }
                Label {
                    id: progressText
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: Theme.headingSize; bold: true; color: Theme.text
                }
                Divider { width: parent.width; text: "Rewards" }
                Row { id: rewardList; anchors.horizontalCenter: parent.horizontalCenter; spacing: Theme.gapLarge }
            }
            Button {
                id: closeButton
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
                width: 560
                text: "Close"
            }
        }
        Dialog {
            id: noQuestsMenuObj
            anchors.centerIn: parent
            visible: false
            title: "Quests"
            content: Column {
                spacing: Theme.gapLarge
                BodyText { width: parent.width; text: "You have no quest right now. Talk to the people around the camp to find one." }
                Button { id: emptyCloseButton; anchors.horizontalCenter: parent.horizontalCenter; text: "Close"; tone: "white" }
            }
        }
    }
}
