import QtQuick
import Tessal

Item {
    id: mainCg

    anchors.fill: parent

    Script { type: "QuestionErrorMenu" }

    Scrim {}
    Dialog {
        id: dialog
        title: "Report a Mistake"
        closable: true
        content: Item {
            height: 660

            Column {
                id: feedbackScreen
                width: parent.width
                spacing: 36

                BodyText { width: parent.width; text: "What is wrong with this card?" }
                Input { id: message; width: parent.width; height: 380; wrap: true; placeholder: "The spelling, the meaning, the sound…" }
                Button { id: submitButton; anchors.horizontalCenter: parent.horizontalCenter; text: "Submit" }
            }
            Column {
                id: completeScreen
                visible: false
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: Theme.gap

                IconPlate { anchors.horizontalCenter: parent.horizontalCenter; width: 220; round: true; tone: "green"; source: "ui/check" }
                HeadingText { width: parent.width; text: "Thank you!" }
                BodyText { width: parent.width; text: "Your report helps every learner." }
            }
        }
    }
}
