import QtQuick
import Tessal

// A reward for bringing friends: the gear, how many it takes, and a claim button or a tick.
Panel {
    id: row

    property bool locked: true

    look: "platform"
    width: parent.width; height: 220

    Script { type: "ReferralReward" }

    Rectangle {
        id: well
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 170; height: 170
        radius: Theme.radius
        color: Theme.pale(Theme.teal)
        Picture { id: itemIcon; anchors.fill: parent; anchors.margins: Theme.gapSmall }
    }
    Column {
        anchors { left: well.right; leftMargin: Theme.gap; right: trailing.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        spacing: 6
        HeadingText { id: itemNameText; width: parent.width; align: Text.AlignLeft; wrap: false; fit: true; minSize: 34 }
        RarityBadge { id: rarityBadge }
        BodyText { id: requiredText; color: Theme.textSoft; align: Text.AlignLeft }
    }
    Item {
        id: trailing
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 250; height: 130
        Button { id: claimButton; anchors.fill: parent; text: "Claim"; tone: "gold" }
        IconPlate { id: checkMark; anchors.centerIn: parent; round: true; source: "ui/check"; tone: "green" }
        IconPlate { anchors.centerIn: parent; visible: row.locked; width: 110; height: 110; round: true; source: "ui/lock"; tone: "grey" }
    }
}
