import QtQuick
import Tessal

// The player's own card, the nickname, to change it, and the month's stars and rank, to see the challenges.
Panel {
    id: panel

    look: "platform"
    implicitWidth: Theme.contentWidth
    implicitHeight: 200

    Script { type: "PlayerWidget" }

    TapArea {
        id: playerCardButton
        anchors { left: parent.left; leftMargin: panel.padding; verticalCenter: parent.verticalCenter }
        width: avatarPlate.width
        height: avatarPlate.height

        IconPlate { id: avatarPlate; source: "ui/person"; tone: "teal"; round: true; scale: playerCardButton.pressed ? 0.94 : 1 }
    }
    TapArea {
        id: nicknameButton
        anchors { left: playerCardButton.right; top: parent.top; bottom: parent.bottom; right: divider.left }

        Column {
            id: nameColumn
            anchors { left: parent.left; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            CaptionText { text: "Nickname"; color: Theme.textSoft }
            Row {
                spacing: Theme.gapSmall
                HeadingText { id: nickName; width: Math.min(implicitWidth, nameColumn.width - 44 - Theme.gapSmall); wrap: false; fit: true; minSize: 24; align: Text.AlignLeft }
                Picture { anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; source: "ui/edit"; color: Theme.textSoft }
            }
        }
    }
    Rectangle { id: divider; x: parent.width * 0.6; y: 36; width: 4; height: parent.height - 72; color: Theme.platformEdge }
    TapArea {
        id: challengeButton
        anchors { left: divider.right; top: parent.top; bottom: parent.bottom; right: parent.right }

        Picture { id: rankIcon; anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter } width: 120; height: 120; source: "ranks/bronze" }
        Column {
            anchors { left: rankIcon.right; leftMargin: Theme.gapSmall; right: parent.right; rightMargin: panel.padding; verticalCenter: parent.verticalCenter }
            BodyText { id: rankText; width: parent.width; bold: true; wrap: false; fit: true; align: Text.AlignLeft }
            Row {
                spacing: 8
                Picture { width: 48; height: 48; source: "ui/star"; color: Theme.gold; outline: 4; outlineColor: Theme.ink }
                HeadingText { id: starsText }
            }
        }
    }
}
