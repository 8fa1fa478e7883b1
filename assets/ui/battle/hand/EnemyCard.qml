import QtQuick
import Tessal

// The move that the enemy uses, as a card of its own.
Item {
    id: cardCg

    width: 300; height: 417

    Script { type: "EnemyCardController"; property string sfxSelect: "sfx/hand-select"; property Item icon: plate.picture }

    Panel {
        id: cardFrontImage
        anchors.fill: parent
        look: "framed"
        color: Theme.woodDark
        radius: Theme.radius

        IconPlate {
            id: plate
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 }
            width: parent.width * 0.5
            tone: "red"
            picture.outline: 5
            picture.outlineColor: Theme.ink
        }
        OutlinedText {
            id: titleText
            anchors { left: parent.left; right: parent.right; top: plate.bottom; margins: 18 }
            height: 56
            size: 40
            minSize: 24
            fit: true
            wrap: false
        }
        Label {
            id: descriptionText
            anchors { left: parent.left; right: parent.right; top: titleText.bottom; bottom: parent.bottom; margins: 20 }
            size: 30
            minSize: 20
            fit: true
            rich: true
            color: Theme.textLight
        }
    }
}
