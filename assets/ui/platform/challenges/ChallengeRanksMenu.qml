import QtQuick
import Tessal

// Every rank, the highest at the top.
Page {
    id: cg
    look: "platform"
    title: "All Ranks"
    hasBack: true

    Script { type: "ChallengeRanksMenu" }

    ScrollView {
        id: scrollView
        anchors.fill: cg.body

        Column {
            id: ranksCg
            width: scrollView.width
            topPadding: Theme.gap
            bottomPadding: Theme.margin

            Column { id: ranksParent; anchors.horizontalCenter: parent.horizontalCenter; width: Theme.contentWidth; spacing: Theme.gapSmall }
        }
    }
}
