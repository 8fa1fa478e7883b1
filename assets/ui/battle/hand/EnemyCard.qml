import QtQuick
import Tessal

// The move that the enemy uses, as a card of its own: its picture on the move's colours, its name and what it does.
Item {
    id: cardCg

    property color skyColor: Theme.red
    property color iconColor: Theme.white

    width: 300; height: 417

    Script { type: "EnemyCardController"; property string sfxSelect: "sfx/hand-select"; property Item icon: picture; property Item titleText: ribbon.label }

    Slab {
        id: cardFrontImage
        anchors.fill: parent
        color: Theme.deep(cardCg.skyColor)
        radius: Theme.radius
        glossy: false

        Rectangle {
            id: sky
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
            height: parent.height * 0.44
            radius: Theme.radiusSmall
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.light(cardCg.skyColor) }
                GradientStop { position: 1; color: cardCg.skyColor }
            }
            border { width: 4; color: Theme.ink }

            Picture {
                id: picture
                anchors { fill: parent; margins: parent.height * 0.14 }
                mode: Picture.Fit
                color: cardCg.iconColor
                outline: 5
                outlineColor: Theme.deep(cardCg.skyColor)
            }
        }
        Ribbon {
            id: ribbon
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: sky.bottom }
            width: parent.width + 40; height: 100
            color: Theme.deep(cardCg.skyColor)
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: ribbon.bottom; bottom: parent.bottom; margins: 16; topMargin: 4 }
            radius: Theme.radiusSmall
            color: Theme.parchmentLight
            border { width: 4; color: Theme.ink }

            BodyText {
                id: descriptionText
                anchors { fill: parent; margins: 14 }
                size: 40
                minSize: 30
                fit: true
                rich: true
                color: Theme.ink
            }
        }
    }
}
