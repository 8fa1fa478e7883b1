import QtQuick
import Tessal

// The Social page: the month's banner, the player's rank card and the leaderboard, which the page adds below the banner.
Item {
    id: cg
    anchors.fill: parent

    Script { type: "ChallengePage"; property string tag: "Social" }

    ScrollView {
        anchors.fill: parent

        Column {
            width: cg.width
            bottomPadding: Theme.margin

            ChallengeBanner { anchors.horizontalCenter: parent.horizontalCenter }
            Column {
                id: content
                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.contentWidth
            }
        }
    }
}
