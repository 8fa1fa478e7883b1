import QtQuick
import Tessal

Item {
    id: cg
    width: 480; height: 560

    Script { type: "RankBadge" }

    Picture {
        id: badge
        width: parent.width; height: width

        Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: parent.height * 0.02; width: parent.width * 0.3; height: width; source: "ui/star" }
    }
    OutlinedText {
        id: caption
        anchors { top: badge.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        size: Theme.titleSize; fit: true; wrap: false
    }
}
