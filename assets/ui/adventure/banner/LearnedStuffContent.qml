import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "LearnedStuffContent"; property string titleText: "Well Studied" }

    Panel {
        anchors.centerIn: parent
        width: parent.width; height: Math.min(column.height + 2 * Theme.gapLarge, parent.height)
        look: "framed"

        ScrollView {
            anchors.fill: parent; anchors.margins: Theme.gapLarge

            Column {
                id: column
                width: parent.width
                spacing: Theme.gap

                LongStatContainer { id: correctAnswers; title: "Correct Answers"; icon: "ui/check"; tone: "green" }
                LongStatContainer { id: challengeStars; icon: "ui/flag"; tone: "purple" }
                LongStatContainer { id: totalStars; title: "Total Stars" }
                Divider { id: completedCardsTitle; text: "Words Completed" }
                Column { id: wordCardParent; width: parent.width; spacing: Theme.gapSmall }
            }
        }
    }
}
