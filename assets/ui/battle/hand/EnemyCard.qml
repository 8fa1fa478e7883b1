import QtQuick
import Tessal

// The move that the enemy uses, as a card of its own: its picture on the move's colours, its name and what it does.
// Code gives it a hand card's size; the card is wider than that, for the longer texts of moves, since it is shown
// alone in the empty tray.
Item {
    id: cardCg

    property color skyColor: Theme.red
    property color iconColor: Theme.white

    width: 300; height: 417

    Script { type: "EnemyCardController"; property string sfxSelect: "sfx/hand-select"; property Item icon: picture; property Item titleText: ribbon.label }

    Slab {
        id: cardFrontImage
        anchors.centerIn: parent
        width: parent.width * 1.3; height: parent.height
        color: Theme.deep(cardCg.skyColor)
        radius: Theme.radius
        glossy: false

        // From the bottom up: what the move does, as tall as its text needs up to most of the card; its name on a
        // banner, in two lines when one would be too small; its picture in the sky that is left.
        Rectangle {
            id: paper
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
            height: Math.min(parent.height * 0.55, Math.max(parent.height * 0.3, descriptionText.implicitHeight + 2 * descriptionText.anchors.margins))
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
        Rectangle {
            id: sky
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: ribbon.verticalCenter; margins: 16; bottomMargin: 0 }
            radius: Theme.radiusSmall
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.light(cardCg.skyColor) }
                GradientStop { position: 1; color: cardCg.skyColor }
            }
            border { width: 4; color: Theme.ink }
        }
        Picture {
            id: picture
            anchors { horizontalCenter: parent.horizontalCenter; top: sky.top; bottom: ribbon.top; topMargin: 18; bottomMargin: 2 }
            width: Math.min(height, parent.width - 64)
            mode: Picture.Fit
            color: cardCg.iconColor
            outline: 5
            outlineColor: Theme.deep(cardCg.skyColor)
        }
        Ribbon {
            id: ribbon
            // Against the room that a one-line banner leaves its label.
            readonly property bool twoLines: label.implicitWidth > 1.25 * (width - 112)
            anchors { horizontalCenter: parent.horizontalCenter; bottom: paper.top; bottomMargin: -10 }
            width: parent.width + 40; height: twoLines ? 136 : 100
            color: Theme.shade(cardCg.skyColor)
            label.size: 44
            label.minSize: Theme.captionSize
            label.lineSpacing: 0.85
            label.anchors.leftMargin: 6
            label.anchors.rightMargin: 6
        }
    }
}
