import QtQuick
import Tessal

AnswerButton {
    id: answerButton

    leftInset: ttsContainer.visible ? ttsContainer.width + 8 : Theme.gap
    rightInset: width > 600 ? leftInset : Theme.gap

    Script { type: "MultipleChoiceButton" }

    QuietButton {
        id: ttsContainer
        x: 14
        y: (parent.height - Theme.lip - height) / 2 + answerButton.face.drop
        icon: "ui/speaker"
        color: Theme.blue
    }
}
