import QtQuick
import Tessal

// One choice of a story event: what it does, and on a second line what it costs or gives.
Item {
    width: parent ? parent.width : 880
    height: 150

    Script { type: "EventOptionButton" }

    Button {
        id: button
        anchors.fill: parent
        tone: "wood"

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gapLarge
            opacity: button.interactable ? 1 : 0.75

            Label {
                id: mainText
                width: parent.width; height: subText.visible ? 72 : 110
                size: Theme.buttonSize; minSize: Theme.captionSize; bold: true; fit: true; rich: true
                color: button.darkLettering ? Theme.ink : Theme.white
                outline: button.darkLettering ? 0 : 5
                outlineColor: Theme.deep(button.faceColor)
            }
            Label {
                id: subText
                width: parent.width; height: 48
                size: Theme.captionSize; minSize: 28; fit: true; rich: true
                color: button.darkLettering ? Theme.text : Theme.white
                outline: button.darkLettering ? 0 : 3
                outlineColor: Theme.deep(button.faceColor)
            }
        }
    }
}
