import QtQuick
import Tessal

// Give it a size: the figure and the scenery follow its height.
Item {
    id: diorama

    // Where the figure stands, as parts of the width and the height.
    property real figureX: 0.5
    property real figureY: 0.8
    property real figureHeight: height * 0.62
    property alias bannerVisible: banner.visible

    implicitWidth: 1080
    implicitHeight: 860
    clip: true

    Script { type: "PlayerDiorama" }

    Item {
        id: backgroundContainer

        // The scenery's ground line runs through its middle.
        Picture {
            id: bgImage
            readonly property real groundY: diorama.height * (diorama.figureY - 0.03)

            x: (parent.width - width) / 2
            y: groundY - height / 2
            width: height * 0.9
            height: Math.max(parent.width / 0.9, 2 * groundY, 2 * (parent.height - groundY))
            source: "places/woods/scene"
            mode: Picture.Cover
        }
    }
    PlatformAvatar {
        id: platformAvatar
        x: diorama.width * diorama.figureX
        y: diorama.height * diorama.figureY
        scale: diorama.figureHeight / 512
    }
    PlayerBanner {
        id: banner
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapSmall }
        width: Math.min(implicitWidth, parent.width - 2 * Theme.gap)
    }
}
