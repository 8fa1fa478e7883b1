import QtQuick
import Tessal

// The streak, the best streak, and the gauge that leads to the next bonus.
Panel {
    id: bar

    look: "wood"
    implicitWidth: 840
    implicitHeight: 200

    Script {
        type: "TrainingStreakBar"
        property var bonusSfx: ["sfx/reward-1", "sfx/reward-2", "sfx/reward-3"]
        property var bonusLostSfx: ["sfx/bonus-lost", "sfx/bonus-lost", "sfx/bonus-lost"]
        property var streakBarGradients: [
            {colorOne: Theme.light(Theme.teal), colorTwo: Theme.teal},
            {colorOne: Theme.light(Theme.green), colorTwo: Theme.green},
            {colorOne: Theme.light(Theme.orange), colorTwo: Theme.orange},
            {colorOne: Theme.gold, colorTwo: Theme.light(Theme.gold)}
        ]
    }

    Label {
        id: streaksText
        anchors { left: parent.left; right: bonusIcon.left; top: parent.top; margins: bar.padding; topMargin: 28 }
        height: 60
        rich: true
        fit: true
        size: Theme.bodySize
        color: Theme.textLight
        align: Text.AlignLeft
    }
    Gauge {
        id: gauge
        anchors { left: parent.left; right: bonusIcon.left; bottom: parent.bottom; margins: bar.padding; bottomMargin: 44 }
        height: 56
        fill: 0

        Rectangle {
            id: gaugeShiny
            anchors.fill: parent
            radius: height / 2
            color: Theme.white
            opacity: 0
        }
    }
    Item {
        id: bonusIcon
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        width: 150; height: 150

        IconPlate { anchors.fill: parent; round: true; tone: "gold"; source: "ui/star"; iconColor: Theme.alpha(Theme.white, 0.35) }
        OutlinedText { id: bonusText; anchors.centerIn: parent; size: Theme.headingSize; text: "x1" }
    }
    Badge {
        id: maxBonusText
        anchors { horizontalCenter: bonusIcon.horizontalCenter; top: bonusIcon.bottom; topMargin: -30 }
        text: "MAX"
        tone: "red"
        visible: false
    }
}
