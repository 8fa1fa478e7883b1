import QtQuick
import Tessal

// Bringing friends: the player's code to share, the friends brought, their rewards, and a friend's code to enter.
Page {
    id: page
    look: "platform"
    title: "Invite Friends"
    backIcon: "ui/close"

    Script { type: "ReferralMenu"; property string goldLootData: "gold" }

    ScrollView {
        id: mainView
        anchors.fill: page.body

        Column {
            width: mainView.width
            topPadding: Theme.gap
            bottomPadding: Theme.margin
            spacing: Theme.gap

            Panel {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.contentWidth; height: codeColumn.height + 2 * padding
                look: "platform"
                Column {
                    id: codeColumn
                    x: parent.padding; y: parent.padding
                    width: parent.width - 2 * parent.padding
                    spacing: Theme.gapSmall
                    BodyText { width: parent.width; text: "Share your code. When a friend who enters it reaches level 5, you get the credit." }
                    Item {
                        width: parent.width; height: 150
                        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.pale(Theme.teal); border { width: Theme.line; color: Theme.teal } }
                        HeadingText { id: codeText; anchors.centerIn: parent; size: Theme.titleSize; text: " " }
                        Spinner { id: loadingIndicator; anchors.centerIn: parent; color: Theme.teal }
                        IconButton { id: copyButton; anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter } icon: "ui/copy"
                            Script { type: "CopyToClipboardButton" }
                            Badge { id: confirmationCg; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top } text: "Copied!"; tone: "teal" }
                        }
                    }
                    Row {
                        id: referralsMadeGroup
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.gap
                        HeadingText { id: referralsMadeNumber; size: Theme.titleSize; color: Theme.teal }
                        BodyText { id: referralsMadeTitle; anchors.verticalCenter: parent.verticalCenter; bold: true }
                        LinkButton { id: pendingText; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
            HeadingText { anchors.horizontalCenter: parent.horizontalCenter; text: "Rewards" }
            Column { id: rewardList; anchors.horizontalCenter: parent.horizontalCenter; width: Theme.contentWidth; spacing: Theme.gapSmall }
            ListRow { id: referredBox; anchors.horizontalCenter: parent.horizontalCenter; width: Theme.contentWidth; icon: "ui/mail"; tone: "teal"; text: "Were you invited?"; detail: "Enter your friend's code"; arrow: true }
        }
    }
    Item {
        id: enterCodeView
        anchors.fill: page.body

        Column {
            anchors { top: parent.top; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
            width: Theme.contentWidth
            spacing: Theme.gap
            HeadingText { width: parent.width; text: "Enter a friend's code" }
            BodyText { width: parent.width; color: Theme.textSoft; text: "You can do this once, and you get 1000 gold to start with." }
            TextField { id: codeInput; anchors.horizontalCenter: parent.horizontalCenter; placeholder: "Code"; icon: "ui/person"; maxLength: 20 }
            Button { id: submitButton; anchors.horizontalCenter: parent.horizontalCenter; text: "Submit"; tone: "teal" }
            LinkButton { id: backButton; anchors.horizontalCenter: parent.horizontalCenter; text: "Back" }
        }
    }
}
