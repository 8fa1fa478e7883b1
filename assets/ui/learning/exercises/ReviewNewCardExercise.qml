import QtQuick
import Tessal

Item {
    id: cg

    anchors.fill: parent

    Script { type: "ReviewNewCardExercise"; property real mainCgDelay: 0.3; property real cardCgDelay: 0.5; property real buttonCgDelay: 0.7 }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 40

        ExerciseSheet {
            id: cardCg
            width: parent.width
            height: Math.min(360, cg.height * 0.55)
            caption: "This means"
            tone: "gold"

            Label {
                id: answerText
                anchors { fill: parent; margins: 56; bottomMargin: context.visible ? 110 : 64 }
                size: 84
                bold: true
                fit: true
                color: Theme.ink
            }
            Label {
                id: context
                anchors { top: answerText.bottom; left: answerText.left; right: answerText.right }
                height: 60
                size: Theme.bodySize
                fit: true
                color: Theme.textSoft
            }
        }
        Button { id: buttonCg; anchors.horizontalCenter: parent.horizontalCenter; width: 560; text: "Got it" }
    }
}
