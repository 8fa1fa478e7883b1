import QtQuick
import QtQuick.Layouts
import Tessal

Item {
    id: exercise

    property string verdict

    component TileRow: RowLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(exercise.width, implicitWidth)
        height: children.length === 0 ? 0 : Math.min(148, (tiles.height - spacing) / 2)
        spacing: Theme.gapSmall
    }

    anchors.fill: parent

    Script { type: "WordBuilder"; property string nextIcon: "ui/arrow"; property string sfxBack: "sfx/back" }

    Panel {
        id: answer
        width: parent.width
        height: Math.min(200, parent.height * 0.27)

        Script { type: "WordBuilderAnswer" }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 64; bottomMargin: 46 }
            height: 5
            radius: 2
            color: Theme.parchmentEdge
        }
        Label {
            visible: answerText.text === ""
            anchors.fill: answerText
            text: "Tap the tiles in order"
            size: Theme.bodySize
            color: Theme.textSoft
        }
        Label {
            id: answerText
            anchors { fill: parent; margins: 56; topMargin: 22; bottomMargin: 50 }
            size: 76
            fit: true
            color: Theme.ink
        }
        VerdictMark { x: parent.width - width + 8; y: -14; verdict: exercise.verdict }
    }
    Item {
        id: tiles
        anchors { top: answer.bottom; bottom: nextButton.top; topMargin: 28; bottomMargin: 20 }
        width: parent.width

        Column {
            id: buttonsCg
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: Theme.gapSmall

            TileRow { id: rowOne }
            TileRow { id: rowTwo }
        }
        ExerciseSheet {
            id: compareAnswerCg
            anchors { fill: parent; topMargin: 40; bottomMargin: 20 }
            opacity: 0
            caption: "The answer is"
            tone: "green"

            Label {
                id: comparativeAnswer
                anchors { fill: parent; margins: 48 }
                size: 76
                fit: true
                color: Theme.goodText
            }
        }
    }
    Button {
        id: backButton
        anchors.bottom: parent.bottom
        width: parent.width * 0.3
        tone: "orange"
        icon: "learning/backspace"
        iconSize: 84
    }
    Button {
        id: nextButton

        // Sweeps a band of light across, from 0 to 1.
        property real shine

        anchors { bottom: parent.bottom; right: parent.right; left: backButton.right; leftMargin: Theme.gap }
        icon: "ui/check"
        text: icon === "ui/check" ? "Check" : "Continue"

        Item {
            visible: nextButton.shine > 0 && nextButton.shine < 1
            anchors { fill: parent; margins: Theme.line; leftMargin: 24; rightMargin: 24; bottomMargin: Theme.line + Theme.lip }
            clip: true

            Rectangle {
                x: (parent.width + 240) * nextButton.shine - 160
                y: -40
                width: 80; height: parent.height + 80
                rotation: 20
                color: Theme.alpha(Theme.white, 0.5)
            }
        }
    }
}
