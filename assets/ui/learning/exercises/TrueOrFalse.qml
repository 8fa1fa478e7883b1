import QtQuick
import Tessal

Item {
    id: exercise

    // The false translation has made way for the real one.
    property bool corrected

    component Choice: AnswerButton {
        id: choice

        property alias icon: picture.source
        property alias iconColor: picture.color

        width: (exercise.width - Theme.gap) / 2
        height: Math.min(190, exercise.height * 0.3)
        bold: true
        leftInset: 130
        rightInset: 50

        Picture { id: picture; x: 56; y: (choice.height - Theme.lip - height) / 2 + choice.face.drop; width: 76; height: 76 }
    }

    anchors.fill: parent

    Script { type: "TrueOrFalse"; property var answerButtons: [trueButton, falseButton] }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 40

        ExerciseSheet {
            width: exercise.width
            height: Math.min(320, exercise.height * 0.5)
            caption: exercise.corrected ? "It means" : "Does it mean this?"
            tone: exercise.corrected ? "green" : "teal"

            Label { id: translation; anchors { fill: parent; margins: 52 } size: 80; fit: true; color: Theme.ink }
        }
        Row {
            spacing: Theme.gap

            Choice { id: trueButton; answerId: 1; text: "True"; icon: "ui/check"; iconColor: Colors.CorrectDark }
            Choice { id: falseButton; answerId: 0; text: "False"; icon: "ui/cross"; iconColor: Colors.IncorrectLight }
        }
    }
}
