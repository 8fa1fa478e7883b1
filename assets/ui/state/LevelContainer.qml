import QtQuick
import Tessal

// The hero's level, inside the ring of experience.
Item {
    width: 300; height: 300

    Script { type: "LevelContainer"; property string sfxLevelUp: "sfx/level-up" }

    Sunburst { id: fireworksObj; anchors.centerIn: parent; width: parent.width * 2; height: width; color: Theme.gold; visible: false }

    Item {
        id: levelContainer
        anchors.fill: parent

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.woodDark; border.color: Theme.ink; border.width: Theme.line + 2 }
        Picture {
            id: expGauge
            anchors.fill: parent; anchors.margins: Theme.line + 2
            source: "ui/disc"; color: Theme.gold
            fillMode: Picture.Radial; fill: 0
        }
        Rectangle {
            anchors.fill: parent; anchors.margins: parent.width * 0.14
            radius: width / 2; color: Theme.parchment; border.color: Theme.ink; border.width: Theme.line

            CaptionText { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.12; text: "Level"; bold: true }
            Label {
                id: levelText
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.26; width: parent.width * 0.72; height: parent.height * 0.62
                size: Theme.displaySize; bold: true; fit: true; wrap: false; color: Theme.text
            }
        }
    }
}
