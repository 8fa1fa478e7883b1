import QtQuick
import Tessal

Blocker {
    id: encounter
    anchors.fill: parent

    Script {
        type: "GatheringEncounter"
        property var gatheringObjects: [whole, worked, nearlyGone]
        property string bgm: "music/gathering"
        property string sfxCheer: "sfx/cheer"
    }

    World {
        // The place's picture ends 1200 below and above its middle.
        WideLens { y: 40; view: encounter; deepest: 11.6 }

        Picture { id: bgTop; x: -1080; y: -1200; width: 2160; height: 2400 }
        Picture { id: nearlyGone; anchors.fill: whole }
        Picture { id: worked; anchors.fill: whole }
        Picture { id: whole; x: 210 - width / 2; y: 20 - 860; width: 700; height: 900 }
        Item {
            id: gatherer
            x: -220; y: 30

            Script { type: "Gatherer" }
            Avatar { id: avatar }
        }
        Item { id: lootOrigin; x: 160; y: -190 }
    }

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
        spacing: Theme.gapLarge

        ActionGauge { id: actionGauge }
        Button { id: strikeButton; anchors.horizontalCenter: parent.horizontalCenter; width: 640; height: 190; text: "Strike"; size: Theme.titleSize; tone: "orange" }
        OutlinedText { width: parent.width; text: "Strike while the needle is over a coloured zone." }
    }
    Item { id: menuParent; anchors.fill: parent }
}
