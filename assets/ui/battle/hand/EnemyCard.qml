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
            height: parent.height * 0.5
            radius: Theme.radiusSmall
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.light(cardCg.skyColor) }
                GradientStop { position: 1; color: cardCg.skyColor }
            }
            border { width: 4; color: Theme.ink }
        }
        // The picture keeps to the sky above the banner.
        Picture {
            id: picture
            anchors { horizontalCenter: parent.horizontalCenter; top: sky.top; bottom: ribbon.top; topMargin: 18; bottomMargin: 2 }
            width: height
            mode: Picture.Fit
            color: cardCg.iconColor
            outline: 5
            outlineColor: Theme.deep(cardCg.skyColor)
        }
        Ribbon {
            id: ribbon
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: sky.bottom; verticalCenterOffset: -4 }
            width: parent.width + 40; height: 100
            color: Theme.shade(cardCg.skyColor)
            label.size: 44
            label.minSize: Theme.captionSize
            label.anchors.leftMargin: 6
            label.anchors.rightMargin: 6
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: ribbon.bottom; bottom: parent.bottom; margins: 16; topMargin: 0 }
            radius: Theme.radiusSmall
            color: Theme.parchmentLight
            border { width: 4; color: Theme.ink }

            BodyText {
                id: descriptionText
                anchors { fill: parent; margins: 12 }
                size: Theme.bodySize
                minSize: Theme.captionSize
                fit: true
                rich: true
                color: Theme.ink
            }
        }
    }
}
