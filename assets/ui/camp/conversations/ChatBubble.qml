import QtQuick
import Tessal

// A speech bubble in the world, over a speaker's head. Its picture is the kind of conversation on offer.
Item {
    Script { type: "ChatBubble"; property string sfx: "sfx/open" }

    Picture {
        id: bubbleImage
        x: -width / 2; y: -height
        width: 130; height: 130
        transformOrigin: Item.Bottom
        color: Theme.orange
        outline: 4
        outlineColor: Theme.ink

        Rectangle {
            z: -1
            anchors.centerIn: parent
            width: parent.width * 1.5; height: width
            radius: width / 2
            color: Theme.parchment
            border.color: Theme.ink; border.width: 7
        }
        TapArea { id: bubbleButton; anchors.centerIn: parent; width: parent.width * 1.6; height: width }
    }
}
