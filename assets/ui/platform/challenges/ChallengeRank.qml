import QtQuick
import Tessal

Picture {
    id: badge
    width: 160; height: 160

    Script { type: "ChallengeRank" }

    OutlinedText {
        id: rankNumber
        anchors.centerIn: parent; anchors.verticalCenterOffset: parent.height * 0.02
        width: parent.width * 0.46; height: parent.height * 0.4
        size: parent.height * 0.27; outline: parent.height * 0.02; fit: true; wrap: false
    }
}
