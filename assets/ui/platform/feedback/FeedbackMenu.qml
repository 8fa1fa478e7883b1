import QtQuick
import Tessal

// Free-text feedback on a topic.
Item {
    id: mainCg

    anchors.fill: parent

    Script { type: "FeedbackMenu" }

    Scrim {}
    Dialog {
        id: dialog
        title: "Feedback"
        tone: "teal"
        closable: true
        content: Item {
            height: 700

            Column {
                id: feedbackScreen
                width: parent.width
                spacing: 36

                BodyText { width: parent.width; text: "What do you think of the game so far? What would you like to see next?" }
                Input { id: message; width: parent.width; height: 380; wrap: true; placeholder: "Tell us anything…" }
                Button { id: submitButton; anchors.horizontalCenter: parent.horizontalCenter; tone: "teal"; text: "Send" }
            }
            Column {
                id: completeScreen
                visible: false
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: Theme.gap

                IconPlate { anchors.horizontalCenter: parent.horizontalCenter; width: 220; height: 220; round: true; tone: "green"; source: "ui/check" }
                HeadingText { width: parent.width; text: "Thank you!" }
                BodyText { width: parent.width; text: "We read every message." }
            }
        }
    }
}
