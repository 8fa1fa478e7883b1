import QtQuick
import Tessal

// Two portraits over a box of text; a tap anywhere goes on.
Item {
    anchors.fill: parent

    Script {
        type: "ConversationController"
        property string sfxOpen: "sfx/open"
        property string sfxNext: "sfx/next"
    }

    Scrim { id: overlay; color: Theme.night; opacity: 0 }
    Item {
        id: centreContainerTransform
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
        width: Theme.contentWidth; height: 1040

        SpeakerView { id: speakerLeftView; x: 0; y: 0 }
        SpeakerView { id: speakerRightView; x: parent.width - width; y: 0; flipped: true }
        Panel {
            id: conversationContainer
            anchors.bottom: parent.bottom
            width: parent.width; height: 420
            transformOrigin: Item.Bottom

            Label {
                id: dialogueText
                anchors { fill: parent; margins: 56; bottomMargin: 80 }
                rich: true
                size: Theme.bodySize + 4
                color: Theme.text
                align: Text.AlignLeft
                verticalAlign: Text.AlignTop
                typeSpeed: 60
            }
            Picture {
                id: nextIcon
                anchors { right: parent.right; bottom: parent.bottom; margins: 36 }
                width: 64; height: 64
                source: "ui/next"
                // Plain on the parchment before it pulses (3.7 to 1), and plainer at the top of the pulse.
                color: Theme.ink
                opacity: 0.6
            }
        }
    }
    // Over the box and the portraits, so that a tap anywhere, on the box and its arrow too, reveals or goes on: the box is
    // a panel, which keeps the taps that reach it.
    TapArea { id: tapArea; anchors.fill: parent }
}
