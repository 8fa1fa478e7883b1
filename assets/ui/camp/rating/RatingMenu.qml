import QtQuick
import Tessal

// Asks for stars, then for a store review or for a few words.
Item {
    id: mainCg
    anchors.fill: parent

    property int chosen: -1

    Script { type: "RatingMenu" }

    Scrim {}
    Dialog {
        id: introCg
        anchors.centerIn: parent
        title: "Enjoying the Game?"
        content: Column {
            spacing: Theme.gapLarge
            BodyText { width: parent.width; text: "How many stars would you give Tessal Saga?" }
            Row {
                id: stars
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gapSmall
                Repeater {
                    model: 5
                    RatingStar {
                        rating: index
                        lit: index <= mainCg.chosen
                        onSelectedChanged: if (selected) mainCg.chosen = index
                    }
                }
            }
            Button { id: submitButton; anchors.horizontalCenter: parent.horizontalCenter; text: "Submit" }
        }
    }
    Dialog {
        id: reviewPromptCg
        anchors.centerIn: parent
        title: "Thank You!"
        tone: "green"
        content: Column {
            spacing: Theme.gapLarge
            BodyText { id: pleaText; width: parent.width }
            Button { id: reviewButton; anchors.horizontalCenter: parent.horizontalCenter; width: 640; text: "Rate Us" }
        }
    }
    Dialog {
        id: feedbackCg
        anchors.centerIn: parent
        title: "Tell Us More"
        tone: "blue"
        content: Column {
            spacing: Theme.gapLarge
            BodyText { width: parent.width; text: "What could we do better? Every word is read." }
            Input { id: feedback; width: parent.width; height: 360; wrap: true; placeholder: "Your thoughts" }
            Button { id: sendButton; anchors.horizontalCenter: parent.horizontalCenter; text: "Send" }
        }
    }
}
