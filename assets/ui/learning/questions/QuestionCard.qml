import QtQuick
import QtQuick.Layouts
import Tessal

// The question, to lie on a light card.
Item {
    id: cg

    implicitWidth: 600
    implicitHeight: 520

    Script { type: "QuestionCard" }

    Badge { id: newCardLabel; visible: false; anchors.horizontalCenter: parent.horizontalCenter; text: "NEW"; tone: "gold" }
    ColumnLayout {
        anchors { fill: parent; topMargin: newCardLabel.height; bottomMargin: optionsLayoutGroup.height + Theme.gapSmall }
        spacing: 0

        Label {
            id: questionText
            Layout.fillWidth: true
            Layout.fillHeight: true
            // On a short card the lines below give up room too, so that the question stays the largest.
            Layout.preferredHeight: 120
            Layout.minimumHeight: 40
            size: 60
            fit: true
            color: Theme.ink
        }
        Label {
            id: secondaryQuestionText
            visible: false
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 84
            Layout.minimumHeight: 30
            Layout.maximumHeight: 84
            size: 52
            minSize: 40
            fit: true
            color: Theme.linkText
        }
        Label {
            id: contextText
            visible: false
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 72
            Layout.minimumHeight: 26
            Layout.maximumHeight: 72
            size: 40
            minSize: 36
            fit: true
            color: Theme.textSoft
        }
    }
    Row {
        id: optionsLayoutGroup
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gapSmall

        QuietButton { id: playTtsButton; icon: "ui/speaker"; color: Theme.blue }
        QuietButton { id: swapCharactersButton; visible: false; icon: "learning/swap-script"; color: Theme.purple }
        QuietButton { id: reportButton; icon: "ui/flag" }
    }
}
