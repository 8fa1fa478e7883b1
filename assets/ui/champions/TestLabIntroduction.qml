import QtQuick
import Tessal

// What training is, for a player who has not tried it.
Item {
    anchors.fill: parent

    Script { type: "TestLabIntroduction" }

    Scrim {}
    Dialog {
        id: dialog
        title: "Training Grounds"
        closable: true
        content: Column {
            spacing: Theme.gap

            BodyText { width: parent.width; text: "Answer quick questions against the training dummy. Every right answer is a strike, and some strikes throw coins." }
            BodyText { width: parent.width; text: "Answers in a row raise your bonus. A wrong answer resets it." }
            BodyText {
                id: referenceConclusion
                width: parent.width
                text: "Strike fifteen times to break the dummy and finish a round."
            }
            Button { id: standardClosing; anchors.horizontalCenter: parent.horizontalCenter; text: "Got it" }
        }
    }
}
