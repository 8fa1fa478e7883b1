import QtQuick
import Tessal

// The question being asked, on a card under the dummy.
Item {
    id: cg

    implicitWidth: Theme.contentWidth
    implicitHeight: 360
    opacity: 0

    Script { type: "TrainingQuestionCard" }

    Panel {
        anchors.fill: parent

        QuestionCard { id: questionCard; anchors { fill: parent; margins: 32; topMargin: 16; bottomMargin: 16 } }
    }
}
