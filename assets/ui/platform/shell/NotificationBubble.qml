import QtQuick
import Tessal

// Goes in a button, and sits on its upper right corner.
Badge {
    id: bubble

    visible: false
    anchors { top: parent.top; right: parent.right; margins: -12 }
    z: 1

    Script { type: "NotificationBubble"; property string sfxBubble: "sfx/bubble" }
}
