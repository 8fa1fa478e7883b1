import QtQuick
import Tessal

// One wave of an invasion. Its `state` is "ready", "complete" or "locked".
Panel {
    id: cg

    property string state: "locked"

    width: parent ? parent.width : Theme.contentWidth
    height: 380
    look: "parchment"

    Script {
        type: "WaveSummary"
        property string enemyIconTemplate: "WaveEnemyIcon"
        property string sfxBattleStart: "sfx/battle-start"
    }

    Row {
        id: heading
        anchors { left: parent.left; top: parent.top; margins: cg.padding }
        spacing: Theme.gap

        HeadingText { id: waveNumberText; anchors.verticalCenter: parent.verticalCenter; color: cg.state === "locked" ? Theme.textSoft : Theme.text }
        Rectangle {
            id: pill
            anchors.verticalCenter: parent.verticalCenter
            width: waveDescription.width + 2 * Theme.gap
            height: 68
            radius: 34
            color: cg.state === "ready" ? Theme.deep(Theme.green) : cg.state === "complete" ? Theme.woodDark : Theme.grey
            border { width: 4; color: Theme.ink }

            Label {
                id: waveDescription
                anchors.centerIn: parent
                size: Theme.captionSize
                bold: true
                color: Theme.isLight(pill.color) ? Theme.text : Theme.textLight
            }
        }
    }
    BodyText {
        id: title
        anchors { left: parent.left; right: battleButton.left; top: heading.bottom; margins: cg.padding; topMargin: Theme.gapSmall; rightMargin: Theme.gap }
        align: Text.AlignLeft
        color: cg.state === "locked" ? Theme.textSoft : Theme.text
    }
    Row {
        id: enemyIconsParent
        anchors { left: parent.left; bottom: parent.bottom; margins: cg.padding }
        spacing: Theme.gapSmall
        layoutDirection: Qt.RightToLeft
    }
    Button {
        id: battleButton
        anchors { right: parent.right; rightMargin: cg.padding; verticalCenter: parent.verticalCenter }
        width: 280
        visible: cg.state !== "complete"
        text: "Fight"
        icon: "icon:crossed-swords"
        tone: "red"
    }
    IconPlate {
        id: completionBadge
        visible: false
        anchors { right: parent.right; rightMargin: cg.padding + 70; verticalCenter: parent.verticalCenter }
        source: "ui/check"
        tone: "green"
        round: true
    }
}
