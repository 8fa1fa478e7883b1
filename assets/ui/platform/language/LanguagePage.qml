import QtQuick
import Tessal

// The course being learnt: its card, how hard it is, and the topics being studied.
Item {
    id: cg
    anchors.fill: parent

    Script {
        type: "LanguagePage"
        property string tag: "Language"
        property var scrollViews: [topicScroll]
    }

    Column {
        id: content
        anchors { top: parent.top; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: Math.min(Theme.contentWidth, parent.width - 2 * Theme.gapLarge)
        spacing: Theme.gap

        Item {
            width: parent.width
            height: Theme.tapSize
            HeadingText { anchors.verticalCenter: parent.verticalCenter; size: Theme.titleSize; text: "Language" }
            Button {
                id: newLanguageButton
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 400; height: Theme.tapSize
                tone: "blue"
                icon: "ui/plus"
                text: "Add Language"
            }
        }
        LanguageCard { id: languageCard; width: parent.width }
        Panel {
            width: parent.width
            height: difficultyColumn.height + 2 * padding
            look: "platform"

            Column {
                id: difficultyColumn
                x: parent.padding; y: parent.padding
                width: parent.width - 2 * parent.padding
                spacing: Theme.gapSmall

                HeadingText { width: parent.width; align: Text.AlignLeft; text: "Difficulty" }
                Item {
                    width: parent.width
                    height: cardsPerSessionControl.height
                    BodyText { anchors { left: parent.left; right: cardsPerSessionControl.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter } align: Text.AlignLeft; text: "Cards in each battle" }
                    DifficultyControl {
                        id: cardsPerSessionControl
                        anchors.right: parent.right
                        width: 480
                        ranges: [
                            {lowerBound: 4, upperBound: 7, label: "Relaxed", color: Theme.green},
                            {lowerBound: 8, upperBound: 11, label: "Steady", color: Theme.blue},
                            {lowerBound: 12, upperBound: 16, label: "Intense", color: Theme.red}
                        ]
                    }
                }
                Item {
                    width: parent.width
                    height: attemptsBeforeMasteryControl.height
                    BodyText { anchors { left: parent.left; right: attemptsBeforeMasteryControl.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter } align: Text.AlignLeft; text: "Answers before a card is mastered" }
                    DifficultyControl {
                        id: attemptsBeforeMasteryControl
                        anchors.right: parent.right
                        width: 480
                        ranges: [
                            {lowerBound: 2, upperBound: 3, label: "Quick", color: Theme.green},
                            {lowerBound: 4, upperBound: 4, label: "Steady", color: Theme.blue},
                            {lowerBound: 5, upperBound: 7, label: "Thorough", color: Theme.red}
                        ]
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: Theme.tapSize
            HeadingText { anchors.verticalCenter: parent.verticalCenter; text: "Studying Now" }
            Button {
                id: focusButton
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 400; height: Theme.tapSize
                tone: "teal"
                icon: "ui/edit"
                text: "Choose Topics"
            }
        }
        Item {
            width: parent.width
            height: 330

            ScrollView {
                id: topicScroll
                anchors.fill: parent
                horizontal: true

                Row {
                    id: topicCardParent
                    height: childrenRect.height
                    spacing: Theme.gap
                }
            }
            Panel {
                id: noTopicsObj
                anchors.fill: parent
                look: "well"
                BodyText { anchors { fill: parent; margins: Theme.gap } color: Theme.textSoft; text: "No topics chosen yet. Choose some to study in your battles." }
            }
        }
    }
}
