import QtQuick
import Tessal

// The new words of the coming battle, under a heading for each topic.
Item {
    anchors.fill: parent

    Script { type: "NewWordList"; property string topicTemplate: "NewWordTopic" }

    Page {
        id: page
        title: "New Words"

        ScrollView {
            id: list
            anchors { top: page.bar.bottom; bottom: continueButton.top; bottomMargin: Theme.gap; left: parent.left; right: parent.right }

            Column {
                id: wordListCardParent
                width: page.width
                padding: Theme.margin
                leftPadding: (page.width - Theme.contentWidth) / 2
                spacing: 20
            }
        }
        ScrollBar { view: list }
        Button {
            id: continueButton
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            text: "Continue"
        }
    }
}
