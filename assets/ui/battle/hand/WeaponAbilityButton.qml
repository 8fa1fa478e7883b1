import QtQuick
import Tessal

// The quick-draw ability beside the hand, with its rest in turns.
Item {
    id: holder
    Scene.tag: "QuickDraw"

    width: 130; height: 130

    Script {
        type: "WeaponAbilityButton"
        property Item iconImage: button.picture
        property Item cooldownText: cooldownObj.label
    }

    IconButton {
        id: button
        anchors.fill: parent
        tone: "teal"
        round: true
        iconSize: 84
        iconColor: Theme.white
    }
    Rectangle {
        anchors.fill: button
        radius: width / 2
        color: Theme.alpha(Theme.black, 0.45)
        visible: cooldownObj.visible
    }
    Badge {
        id: cooldownObj
        anchors { right: parent.right; top: parent.top; margins: -10 }
        height: 64
        tone: "wood"
        visible: false

        Picture { id: lockedImage; anchors { fill: parent; margins: 12 } source: "ui/lock"; color: Theme.white; visible: false }
    }
}
