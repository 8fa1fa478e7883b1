import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "AvatarCreate" }

    Blocker {
        id: contentObj
        anchors.fill: parent
        visible: false

        Item {
            id: stage
            width: parent.width
            height: parent.height * 0.44
            clip: true

            Picture {
                x: (parent.width - width) / 2
                y: avatar.y - 40 - height / 2
                width: height * 0.9
                height: Math.max(parent.width / 0.9, 2 * avatar.y)
                source: "places/woods/scene"
            }
            PlatformAvatar { id: avatar; x: stage.width / 2; y: stage.height - 90; scale: (stage.height - 170) / 620 }
            Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 36; width: 720; height: 132; text: "Create your hero" }
        }
        Panel {
            anchors { fill: parent; margins: -Theme.line; topMargin: customizer.y; bottomMargin: -80 }
            look: "platform"
            color: Theme.platform
        }
        Item {
            id: customizer
            anchors { horizontalCenter: parent.horizontalCenter; top: stage.bottom; topMargin: -40 }
            anchors { bottom: doneButton.top; bottomMargin: Theme.gap }
            width: Math.min(parent.width, Theme.contentWidth + 2 * Theme.margin)

            CustomizerAestheticPage { standalone: true }
        }
        Button {
            id: doneButton
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 720; height: 150
            size: Theme.headingSize
            text: "That's me!"
        }
    }
    Backdrop { id: overlay; opacity: 0 }
}
